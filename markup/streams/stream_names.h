// The names under which the viewer's data lies in a CAD document.
#pragma once

#include "platform/viewer/model.h"

#include <vector>

/// The storage that holds the streams, next to the CAD product's own.
constexpr const wchar_t* kContentsStorage = L"Contents";
constexpr const wchar_t* kModelStream = L"Vantix";
constexpr const wchar_t* kMarkupStream = L"VantixMarkup";
constexpr const wchar_t* kStampsStream = L"VantixStamps";

enum class StorageForm { CompoundFile, Zip };

StorageForm StorageFormOf(const EString& path);

/// The streams that each hold the whole markup: the plain one, and then that of the configuration on show
/// when there is one and its name is a legal one.
std::vector<EString> MarkupStreamNames(const HoopsModel& model, StorageForm form);
