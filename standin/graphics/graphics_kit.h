// One thread's view of the scene tree: its open segments, its searches and the operations on them.
#pragma once

#include "platform/graphics/graphics_context.h"
#include "standin/graphics/scene_tree.h"

namespace standin {

// Carries out the GraphicsContext calls on a scene tree that it refers to but does not own, so the
// tree must outlive it. Insertions and attributes go to the segment opened last, so a caller opens
// a segment, fills it and closes it again. Calls that come out of order throw GraphicsError.
class GraphicsKit final : public GraphicsContext {
public:
    /// Becomes the kit of the calling thread, which must also be the one that destroys it.
    explicit GraphicsKit(SceneTree& tree);
    // The thread's slot holds the address of this very object, and the destructor of a copy would
    // empty it.
    GraphicsKit(const GraphicsKit&) = delete;
    GraphicsKit& operator=(const GraphicsKit&) = delete;
    ~GraphicsKit();

    // For the other stand-ins, which reach the scene without a GraphicsContext in hand.
    static GraphicsKit& Current();
    SceneTree& Tree() const { return m_tree; }
    Segment& Open() const;
    Segment* FindPath(Text path) const;
    Segment& MakePath(Text path);
    int OpenSegmentCount() const;

    SceneKey OpenSegment(const char* path) override;
    SceneKey OpenSegment(const EString& path) override;
    void OpenSegmentByKey(SceneKey key) override;
    void CloseSegment() override;
    void IncludeSegment(Text path) override;
    void DeleteSegment(Text path) override;
    void DeleteByKey(SceneKey key) override;
    void MoveByKey(SceneKey key, Text owner) override;
    void BeginSegmentSearch(Text pattern) override;
    int ShowSegmentCount() override;
    // Returns false once the hits have run out. The search stays under way until it is ended, even
    // then.
    bool FindSegment(std::string& path) override;
    void EndSegmentSearch() override;
    void BeginContentsSearch(Text segment, Text type) override;
    bool FindContents(std::string& type, SceneKey& key) override;
    void EndContentsSearch() override;
    void BeginOpenSegmentSearch() override;
    int ShowOpenSegmentCount() override;
    void EndOpenSegmentSearch() override;
    void BeginTextureSearch() override;
    bool FindTexture(std::string& name) override;
    void EndTextureSearch() override;
    std::string ShowSegment(SceneKey key) override;
    std::string ShowPathnameExpansion(Text segment) override;
    SceneKey ShowOwnerByKey(SceneKey key, std::string& path) override;
    int ShowExistence(Text what) override;
    std::string ShowOneUserOption(Text name) override;
    ImageSize ShowImageSize(SceneKey image) override;
    ShellSize ShowShellSize(SceneKey shell) override;
    // For each face the list gives the number of corners and then their indexes, so one triangle
    // is 3 0 1 2.
    SceneKey InsertShell(Floats points, Indexes faces) override;
    SceneKey InsertShellByTristrips(Floats points, Indexes strips) override;
    // Needs one point for each crossing of a row and a column: 2 rows and 3 columns take 6 points,
    // or 18 numbers.
    SceneKey InsertMesh(int rows, int columns, Floats points) override;
    void SetVertexNormals(SceneKey key, int firstVertex, Floats normals) override;
    // The width is how many numbers each vertex has.
    void SetVertexParameters(SceneKey key, int firstVertex, int width, Floats parameters) override;
    // Until the edit ends, SetUserOptions writes to this geometry instead of the open segment.
    void BeginGeometryEdit(SceneKey key) override;
    void EndGeometryEdit() override;
    void InsertLine(HPoint from, HPoint to) override;
    void InsertPolyline(Floats points) override;
    void InsertPolygon(Floats points) override;
    void InsertMarker(HPoint position) override;
    // Adds one point to the current stroke, a polyline that lasts until a segment is opened or
    // closed or the ink is restarted.
    void InsertInk(double x, double y, double z) override;
    void RestartInk() override;
    void InsertCircularArc(HPoint start, HPoint middle, HPoint end) override;
    void InsertCircularChord(HPoint start, HPoint middle, HPoint end) override;
    void InsertCircularWedge(HPoint start, HPoint middle, HPoint end) override;
    void InsertEllipticalArc(HPoint center, HPoint major, HPoint minor, double start, double end) override;
    void InsertTextString(HPoint position, const EString& text) override;
    SceneKey InsertImage(HPoint position, Text format, int width, int height,
                         std::span<const std::uint8_t> pixels) override;
    void SetColor(Text color) override;
    void SetColorByValue(Text geometry, Text colorSpace, double a, double b, double c) override;
    void UnsetColor() override;
    void SetVisibility(Text visibility) override;
    void UnsetVisibility() override;
    void SetRenderingOptions(Text options) override;
    void UnsetOneRenderingOption(Text name) override;
    void SetHeuristics(Text heuristics) override;
    void SetHandedness(Text handedness) override;
    void DefineLineStyle(Text name, Text definition) override;
    void SetLinePattern(Text pattern) override;
    void SetLineWeight(double weight) override;
    void SetEdgePattern(Text pattern) override;
    void SetEdgeWeight(double weight) override;
    void SetMarkerSymbol(Text symbol) override;
    void SetMarkerSize(double size) override;
    void SetTextAlignment(Text alignment) override;
    void SetTextFont(Text font) override;
    void SetTextPath(double x, double y, double z) override;
    void SetPolygonalClipRegion(Floats points, Text options) override;
    void SetUserOptions(Text options) override;
    void SetUnicodeOptions(const EString& options) override;
    void SetModellingMatrix(const SceneMatrix& matrix) override;
    void AppendModellingMatrix(const SceneMatrix& matrix) override;
    void TranslateObject(double x, double y, double z) override;
    void RotateObject(double x, double y, double z) override;
    void ScaleObject(double x, double y, double z) override;
    void RotateTexture(double x, double y, double z) override;
    void ScaleTexture(double x, double y, double z) override;
    // Knows the systems "world", "local window" and "local pixels". The z value passes through
    // unchanged.
    HPoint ComputeCoordinates(Text segment, Text fromSystem, HPoint point, Text toSystem) override;
    SceneMatrix ComputeMatrixInverse(const SceneMatrix& matrix) override;
    SceneMatrix ComputeMatrixProduct(const SceneMatrix& first, const SceneMatrix& second) override;
    SceneMatrix ComputeOffaxisRotation(double x, double y, double z, double degrees) override;
    void ComputeTransformedPoints(std::span<HPoint> points, const SceneMatrix& matrix) override;
    OptimizedShell ComputeOptimizedShell(Floats points, Floats normals, Indexes faces, Text options) override;
    // Fields count from 0, and -1 asks for the last one. An index past the end gives an empty
    // string.
    std::string ParseString(Text text, Text delimiter, int index) override;

private:
    /// The searches of one kind that are under way. Each has all its hits from the moment it begins.
    template <class Hit>
    class Searches {
    public:
        // Searches of one kind nest. A search begun while another is being read goes on top, and
        // the outer one resumes where it stood once the inner one ends.
        void Begin(std::vector<Hit> hits) { m_searches.push_back({std::move(hits), 0}); }
        // Counts all hits, including those already handed out.
        int Count() { return static_cast<int>(Innermost().hits.size()); }
        bool Next(Hit& hit)
        {
            Search& search = Innermost();
            if (search.next == search.hits.size())
                return false;
            // Moves the hit out but leaves its slot in the list, so the count stays the same. Each
            // hit can therefore be read only once.
            hit = std::move(search.hits[search.next++]);
            return true;
        }
        void End()
        {
            // Called only for its exception, because popping an empty vector is undefined.
            Innermost();
            m_searches.pop_back();
        }

    private:
        struct Search {
            std::vector<Hit> hits;
            // Index of the first hit not yet handed out. It equals the number of hits when none
            // are left.
            std::size_t next;
        };

        Search& Innermost()
        {
            if (m_searches.empty())
                throw GraphicsError("no such search is under way");
            return m_searches.back();
        }

        std::vector<Search> m_searches;
    };

    Segment& StartOf(Text path) const;
    Segment& GetPath(Text path) const;
    SceneKey OpenPath(Text path);
    SceneKey Push(Segment& segment);
    // For geometry given as a few points. Kinds with lists of any length go to the tree directly.
    SceneKey Insert(GeometryType type, std::initializer_list<HPoint> points, GeometryDetails details = {});

    SceneTree& m_tree;
    // The innermost segment is last. The tree owns them, and DeleteByKey refuses to remove one
    // that is listed here.
    std::vector<Segment*> m_open;
    // Set only between BeginGeometryEdit and EndGeometryEdit.
    SceneKey m_editedGeometry = kNoKey;
    // The polyline that takes the next ink point, or kNoKey if that point must start a new one.
    SceneKey m_ink = kNoKey;
    Searches<std::string> m_segmentSearches;
    // The hits only view their type names, so those must come from text that outlasts the search.
    Searches<std::pair<Text, SceneKey>> m_contentsSearches;
    Searches<Segment*> m_openSegmentSearches;
    Searches<std::string> m_textureSearches;
};

} // namespace standin
