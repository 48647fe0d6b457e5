// The document manager's flat exports, which regenerate the tables and property texts of a drawing.
//
// The library reads the requests by offset. A string in them is one pointer to its characters.
#pragma once

#include "platform/reader/document.h"

#include <cstddef>

struct DocMgrTableRequest {
    std::int32_t kind = 5;
    void* storageContext = nullptr;
    const wchar_t* tableName = nullptr;
    DisplayItemList* output = nullptr;
    void* reserved = nullptr;
    const wchar_t* documentPath = nullptr;
};

static_assert(sizeof(DocMgrTableRequest) == 48);
static_assert(offsetof(DocMgrTableRequest, kind) == 0);
static_assert(offsetof(DocMgrTableRequest, storageContext) == 8);
static_assert(offsetof(DocMgrTableRequest, tableName) == 16);
static_assert(offsetof(DocMgrTableRequest, output) == 24);
static_assert(offsetof(DocMgrTableRequest, reserved) == 32);
static_assert(offsetof(DocMgrTableRequest, documentPath) == 40);

struct DocMgrItemRequest {
    std::int32_t kind = 6;
    void* storageContext = nullptr;
    const wchar_t* documentPath = nullptr;
    std::int32_t value1 = 0;
    mgPoint_c position;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    DisplayItemList* output = nullptr;
    const ReferenceMap* referenceMap = nullptr;
    const DynamicItemData* dynamicItemData = nullptr;
    void* reserved = nullptr;
};

static_assert(sizeof(DocMgrItemRequest) == 96);
static_assert(offsetof(DocMgrItemRequest, kind) == 0);
static_assert(offsetof(DocMgrItemRequest, storageContext) == 8);
static_assert(offsetof(DocMgrItemRequest, documentPath) == 16);
static_assert(offsetof(DocMgrItemRequest, value1) == 24);
static_assert(offsetof(DocMgrItemRequest, position) == 32);
static_assert(offsetof(DocMgrItemRequest, value2) == 56);
static_assert(offsetof(DocMgrItemRequest, value3) == 60);
static_assert(offsetof(DocMgrItemRequest, output) == 64);
static_assert(offsetof(DocMgrItemRequest, referenceMap) == 72);
static_assert(offsetof(DocMgrItemRequest, dynamicItemData) == 80);
static_assert(offsetof(DocMgrItemRequest, reserved) == 88);

struct DocMgrRemoveRequest {
    std::int32_t kind = 1;
    DisplayItemList* items = nullptr;
};

static_assert(sizeof(DocMgrRemoveRequest) == 16);
static_assert(offsetof(DocMgrRemoveRequest, kind) == 0);
static_assert(offsetof(DocMgrRemoveRequest, items) == 8);

/// Every value but Refreshed is a failure.
enum class RefreshResult : std::int32_t { Refreshed = 0, Failed = 1 };

// There is no import library: these are looked up by name, and any of them may be missing.
extern "C" {

RefreshResult GetTableDisplayList2(const DocMgrTableRequest* request);
RefreshResult GetCustomProperty2(const DocMgrItemRequest* request);
RefreshResult GetSummInfoProperty2(const DocMgrItemRequest* request);
RefreshResult GetRevisionInfoProperty2(const DocMgrItemRequest* request);

/// Lets go of the items that one of the four above has put into a list.
void RemoveDynListItems2(const DocMgrRemoveRequest* request);
/// Forgets what was read of a drawing.
void ClearLinkAndXmlMap2(const wchar_t* const* documentPath);
/// Forgets what was read of the models that drawings refer to.
void ClearExtModelPropMap2();
}
