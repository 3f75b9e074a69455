#pragma once
// The platform's message boxes behind ShowMessageBox, AskYesNo and ShowErrorBox (foundation/zanMessage.h).

class IMessageSink;

// The sink that shows modal message boxes; InstallUiLinks makes it the default sink.
IMessageSink& PlatformMessageSink();
