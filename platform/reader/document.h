// A CAD document as the reader delivers it. Any pointer may be null.
#pragma once

#include "platform/reader/model_data.h"
#include "platform/reader/sketch_bitmap.h"
#include "platform/reader/views.h"

enum class QXXDLReader_FileLoadResult {
    Ok = 0,
    CannotOpen = 1,
    FutureVersion = 2,
    NotADocument = 3,
    NoDisplayLists = 4,
    ObsoleteVersion = 5,
    BadOleItems = 6,
    TooLarge = 7,
    DamagedStorage = 8,
    BadDisplayLists = 9,
    Protected = 10,
};

struct moVersionHistory_c {
    int getCurrentVersion() const;

    int currentVersion = 0;
    int modeCode = 0;
};

/// What one configuration has of its own. For the rest it shows what the model has.
struct ConfigurationData {
    CString name;
    std::shared_ptr<uoTempPartTessData_c> bodies;
    std::optional<uoTempAssemblySHDDataArray_c> components;
    std::optional<ViewBucketArray> viewBuckets;
    std::optional<LayoutBucketArray> layoutBuckets;
};

/// From the full path under which the document knows a referenced file to the reader's data on it.
using ReferenceMap = std::map<CString, CString>;

/// Where the text of a property item comes from.
struct PropertyLink {
    CString name;
    CString reference; ///< The reference map's data on the file that has the property; empty for the drawing.
};

/// For the document manager alone. A property item's value1 is an index into it.
using DynamicItemData = std::vector<PropertyLink>;

class CDispListsDoc {
public:
    CDispListsDoc() = default;
    CDispListsDoc(const CDispListsDoc&) = delete;
    CDispListsDoc& operator=(const CDispListsDoc&) = delete;
    virtual ~CDispListsDoc() = default;

    virtual ReferenceMap GetReferenceMap() const = 0;

    /// Calls the installed QXDL_Callbacks, and leaves the container open in the QXDLSTGOpenManger.
    QXXDLReader_FileLoadResult ReadFile(const CString& file, std::uint32_t& errorCode);

    bool GetXBRConfigurationsCount(const CString& fileName, int& count) const;
    std::vector<CString> GetXBRConfigurationNames(const CString& fileName) const;
    const uoTempPartTessData_c* getTempPartDispListDataForConfig(const CString& name) const;
    const uoTempAssemblySHDDataArray_c* getTempDispListDataSHDArrayForConfig(const CString& name) const;
    const ViewBucketArray* getViewBucketArrayForConfig(const CString& name) const;
    const LayoutBucketArray* getLayoutBucketArrayForConfig(const CString& name) const;

    CString path;
    std::optional<moVersionHistory_c> versionHistory;

    // At most one of the three is set.
    std::unique_ptr<ModelDisplayData> partData;
    std::unique_ptr<ModelDisplayData> assemblyData;
    std::unique_ptr<ModelDisplayData> drawingData;

    std::uint32_t displayCode = 0;
    bool displayFlag = false;
    int lengthUnit = 0;
    int angleUnit = 0;
    mgXform_c reorientXform;
    std::shared_ptr<apLineStyleMgr_c> lineStyleMgr;
    EmbeddedImages embeddedImages;
    CList<std::unique_ptr<moSketchBitmap_c>> sketchBitmaps;
    ReferenceMap referenceMap;
    DynamicItemData dynamicItemData;

    std::vector<ViewRecord> namedViews;
    std::vector<ViewRecord> namedViews3D;
    std::vector<ViewRecord> annotationViews;
    std::optional<ShowBits> showBits;

    CString activeConfigName;
    CString currentConfigName; ///< Chooses the configuration that the builders are served.
    std::map<int, CString> configNamesByIndex;
    std::vector<int> configOrder;
    std::map<CString, CString> annotVisibilityByConfig;
    std::vector<std::unique_ptr<ConfigurationData>> configurations;
    std::map<CString, const ConfigurationData*> configResults; ///< The same, by name.
};
