#pragma once
// The game's advert placements. Further placements the game names as literals: "double_mfzs" (a chaos-mode
// reward), "box_mfzs" (an egg's redeem code), "rotary_mfzs" (random match), and the native ones "load_msg",
// "mini_video" and "yuans".

namespace Zq {

struct ADUnit {
    static constexpr const char* Banner = "banner";
    static constexpr const char* Int_ContinueClassic_level_win = "level_win";
    static constexpr const char* Int_RefuseSkin_game_win = "game_win";
    static constexpr const char* Int_ChestRoomBack_game_in = "game_in";
    static constexpr const char* Int_RefusePopupDailyRace_activity_win = "activity_win";
    static constexpr const char* Int_ContinuseDailyRace_extra_win = "extra_win";
    static constexpr const char* Int_exit_game = "exit_game";
    static constexpr const char* Video_EndGame_level_win_mfzs = "level_win_mfzs";
    static constexpr const char* Video_DailyRace_mfzs = "fast_mfzs";
    static constexpr const char* Video_PopupSkin_skin = "skin";
    static constexpr const char* Video_MoreKeys_gift_mfzs = "gift_mfzs";
    static constexpr const char* Video_ShopSkin_skin_mfzs = "skin_mfzs";
    static constexpr const char* Video_ShopTrail_dj_mfzs = "dj_mfzs";
    static constexpr const char* Video_ShopTag_home_mfzs = "home_mfzs";
    static constexpr const char* Video_ShopTry_shop_mfzs = "shop_mfzs";
    static constexpr const char* Video_Skill_level_up_mfzs = "level_up_mfzs";
    static constexpr const char* Video_LimitBox_goal_mfzs = "goal_mfzs";

    // What a rewarded-advert gate shows when the result is not 0.
    static constexpr const char* NotReadyToast = "广告尚未准备好";
};

}  // namespace Zq
