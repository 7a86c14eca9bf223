#pragma once
// The in-app review request of the store. This build's Android layer has none, so asking does nothing.

class NativeReviewRequest {
public:
    NativeReviewRequest() = delete;

    static void RequestReview() {}
};
