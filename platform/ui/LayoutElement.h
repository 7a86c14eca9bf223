#pragma once
// The sizes a child asks of the layout group that places it. A size below 0 is unset (the default): the minimum and
// preferred sizes then count as 0 and the flexible size as 0. ignoreLayout takes the child out of the layout.

#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
class LayoutElement : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<LayoutElement>& type);
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

    float Min(int axis) const { return axis == 0 ? _minWidth : _minHeight; }
    float Preferred(int axis) const { return axis == 0 ? _preferredWidth : _preferredHeight; }
    float Flexible(int axis) const { return axis == 0 ? _flexibleWidth : _flexibleHeight; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace platform
