#pragma once

#include <cerrno>
#include <string>

#include "common/language.h"
#include "output/save_target.h"

// The errno values that a save gives a meaning of its own.
inline constexpr int kOtherHardLinks = EMLINK;
inline constexpr int kBlockDevice = ENOTSUP;
inline constexpr int kDescriptorNotWritable = EBADF;
inline constexpr int kOtherProgramsDescriptor = EXDEV;
// The name no longer holds what was checked before the run was computed.
inline constexpr int kChangedMeanwhile = ESTALE;

// A path in a message, escaped and quoted as the language quotes.
std::string QuotedPath(const std::string& path, Language language);

// Why a save failed, in words: the one table both programs take their
// texts from.
std::string SaveErrorReason(const SaveError& error, Language language);

// The whole message for a failed save of `path` (shown escaped), as the
// window's message box shows it: what failed, then why, on a line of its
// own.
std::string SaveErrorMessage(const std::string& path, const SaveError& error, Language language);
// The same in one line, as the companion says it on standard error.
std::string SaveErrorLine(const std::string& path, const SaveError& error, Language language);
