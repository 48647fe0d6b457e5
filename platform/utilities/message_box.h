// The viewer's message box. Flags and answers have the values of the Windows one.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/handles.h"

enum class MessageFlags : unsigned { Ok = 0, YesNo = 0x4, Error = 0x10, YesNoQuestion = 0x24 };

/// The viewer's own captions.
enum class MessageCaption { Error = 1, SymbolLibrary = 6, FutureVersion = 7 };

enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

MessageAnswer VantixMessageBox(const EString& text, MessageFlags flags, MessageCaption caption,
                               WindowHandle owner);
MessageAnswer VantixMessageBox(const EString& text, const EString& caption, MessageFlags flags, int id,
                               WindowHandle owner);
