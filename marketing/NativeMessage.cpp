/*
 * Passes the texts straight to AndroidMessage::Create and stores nothing, so the object need not
 * be kept.
 */
#include "marketing/NativeMessage.h"

#include "marketing/AndroidMessage.h"

NativeMessage::NativeMessage(const std::string& title, const std::string& message, const std::string& ok) {
    AndroidMessage::Create(title, message, ok);
}
