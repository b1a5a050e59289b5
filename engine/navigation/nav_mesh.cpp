/*
 * Builds a navigation mesh from triangles with Recast and answers questions about it with Detour.
 * config_for turns the sizes in world units into cells, build_polygons runs Recast's stages from
 * height field to polygons, and NavMesh::build packs the result into a Detour mesh with a query
 * and a filter. After that the mesh stays as it is: nearest_point, find_path and
 * move_along_surface each first snap their points onto a polygon through Detour::nearest, and then
 * search from there.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr unsigned short walkable_flag = 1;
// Detour's own limit for the sides of a polygon, so it cannot simply be raised here.
constexpr int max_polygon_sides = 6;
constexpr int max_search_nodes = 4096;
// A way through more polygons than this is cut off, and find_path then treats it as a partial one.
constexpr int max_path_polygons = 512;
constexpr int max_corners = 128;

/// Recast's objects come from its own allocators.
struct FreeRecast {
    // The overloads let one deleter serve all these types, the pointer's type choosing the
    // matching function.
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

// Throwing is enough to clean up after a failed stage, because the objects built so far are held
// in RecastPtr.
void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(std::string("navigation mesh: ") + step + " failed");
}

// Recast and Detour take a point as a pointer to three floats, so this relies on x, y and z lying
// next to each other in Vec3.
const float* xyz(const Vec3& v) {
    return &v.x;
}
float* xyz(Vec3& v) {
    return &v.x;
}

struct PolyMeshes {
    RecastPtr<rcPolyMesh> polygons;
    RecastPtr<rcPolyMeshDetail> detail;
};

// Height and radius are rounded up and the climb down, so that rounding never lets an agent
// through where its definition would not. By default, a height of 1 is 20 cells of 0.05, a climb
// of 0.2 is 4 of them, and a radius of 0.4 is 4 cells of 0.1.
rcConfig config_for(const MeshData& scene, const NavMeshDef& def) {
    rcConfig config{};
    config.cs = def.cell;
    config.ch = def.cell_height;
    config.walkableSlopeAngle = def.max_slope;
    config.walkableHeight = static_cast<int>(std::ceil(def.agent_height / def.cell_height));
    config.walkableClimb = static_cast<int>(std::floor(def.max_climb / def.cell_height));
    config.walkableRadius = static_cast<int>(std::ceil(def.agent_radius / def.cell));
    // Counted in cells, so an edge is at most about 12 world units long whatever the cell size.
    config.maxEdgeLen = static_cast<int>(12 / def.cell);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8;
    // Areas are counted in cells too: 400 is a square of 20 by 20, which is 2 by 2 units with
    // cells of 0.1.
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = max_polygon_sides;
    config.detailSampleDist = def.cell * 6;
    config.detailSampleMaxError = def.cell_height;
    const Bounds bounds = scene.bounds();
    // The margin of a cell on each side gives even a perfectly flat floor a box with some height.
    const Vec3 low = bounds.min - Vec3{def.cell}, high = bounds.max + Vec3{def.cell};
    rcVcopy(config.bmin, xyz(low));
    rcVcopy(config.bmax, xyz(high));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Each stage reads what the one before it made, so their order is fixed. Only the polygons and
// their detail outlive the call; the height fields and contours are freed on return.
PolyMeshes build_polygons(const MeshData& scene, const rcConfig& config) {
    // False turns off Recast's logging and timers.
    rcContext context(false);
    std::vector<float> points;
    points.reserve(scene.vertices.size() * 3);
    for (const Vertex& vertex : scene.vertices)
        points.insert(points.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
    std::vector<int> triangles(scene.indices.begin(), scene.indices.end());
    const int point_count = static_cast<int>(scene.vertices.size());
    const int triangle_count = static_cast<int>(triangles.size() / 3);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    require(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                         config.bmax, config.cs, config.ch),
            "height field");
    // The marking below only sets triangles that are flat enough and leaves the others alone, so
    // all must start out as not walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangle_count), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points.data(), point_count, triangles.data(),
                            triangle_count, areas.data());
    // Steep triangles are drawn in as well, since walls must block the space that they fill.
    require(rcRasterizeTriangles(&context, points.data(), point_count, triangles.data(), areas.data(),
                                 triangle_count, *solid, config.walkableClimb),
            "rasterising");
    // This filter can make spans walkable, while the next two only take that away. It therefore
    // runs first, and all three before compacting, which copies the marks.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    require(compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                                 *solid, *compact),
            "compacting");
    // Shrinking the area by the radius lets queries treat an agent as a point: where its centre
    // may stand, its whole body fits.
    require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "eroding");
    // The regions grow along these distances, so they have to be computed first.
    require(rcBuildDistanceField(&context, *compact), "distance field");
    require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea), "regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    require(contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                                        *contours),
            "contours");
    PolyMeshes meshes{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()),
                      RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    require(meshes.polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *meshes.polygons),
            "polygons");
    // The detail keeps the heights of the ground within each polygon, which move_along_surface
    // later reads through getPolyHeight.
    require(
        meshes.detail && rcBuildPolyMeshDetail(&context, *meshes.polygons, *compact, config.detailSampleDist,
                                               config.detailSampleMaxError, *meshes.detail),
        "detail");
    // The stages can all succeed and still leave no polygon, as with a scene of nothing but
    // upright walls.
    if (meshes.polygons->npolys == 0) throw std::runtime_error("navigation mesh: nothing is walkable");
    // Recast leaves the flags at 0, and the query's filter passes only polygons with a matching
    // flag, so without this loop no search would find anything.
    for (int i = 0; i < meshes.polygons->npolys; ++i)
        meshes.polygons->flags[i] = meshes.polygons->areas[i] == RC_WALKABLE_AREA ? walkable_flag : 0;
    return meshes;
}

}  // namespace

// The query points into the mesh. Members are destroyed in reverse order, so declaring the mesh
// first keeps it alive until the query is gone. The query also keeps its search nodes inside
// itself, so path searches on one NavMesh must not overlap on several threads, although they are
// const.
struct NavMesh::Detour {
    RecastPtr<dtNavMesh> mesh;
    RecastPtr<dtNavMeshQuery> query;
    dtQueryFilter filter;

    // `reach` is half the size of the search box: {2, 4, 2} looks 2 to each side and 4 up and
    // down. The result is 0 when no walkable polygon touches the box, and `on_mesh` then holds no
    // useful point.
    dtPolyRef nearest(Vec3 point, Vec3 reach, Vec3* on_mesh = nullptr) const {
        dtPolyRef polygon = 0;
        Vec3 found{};
        query->findNearestPoly(xyz(point), xyz(reach), &filter, &polygon, xyz(found));
        if (on_mesh) *on_mesh = found;
        return polygon;
    }
};

std::shared_ptr<const NavMesh> NavMesh::build(const MeshData& scene, const NavMeshDef& def) {
    if (scene.indices.empty()) throw std::runtime_error("navigation mesh: no triangles");
    const rcConfig config = config_for(scene, def);
    const PolyMeshes built = build_polygons(scene, config);
    const rcPolyMesh& polygons = *built.polygons;
    const rcPolyMeshDetail& detail = *built.detail;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts of the same names in `config`.
    params.walkableHeight = def.agent_height;
    params.walkableRadius = def.agent_radius;
    params.walkableClimb = def.max_climb;
    // The vertices are stored as cell counts from this corner, so the box and the cell sizes must
    // be those that the polygons were built with.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&params, &data, &size), "packing");
    auto detour = std::make_unique<Detour>();
    detour->mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands `data` over to the mesh, but only if init succeeds. On failure it
    // still belongs to this function, which has to free it before throwing.
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("navigation mesh: loading failed");
    }
    detour->query.reset(dtAllocNavMeshQuery());
    require(detour->query && dtStatusSucceed(detour->query->init(detour->mesh.get(), max_search_nodes)),
            "query");
    detour->filter.setIncludeFlags(walkable_flag);
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const NavMesh>(new NavMesh(def, std::move(detour)));
}

NavMesh::NavMesh(const NavMeshDef& def, std::unique_ptr<Detour> detour)
    : def_(def), detour_(std::move(detour)) {}

// Defined here because the unique_ptr needs the complete Detour type to delete it, and the header
// only declares that.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearest_point(Vec3 point, Vec3 reach) const {
    Vec3 found{};
    if (!detour_->nearest(point, reach, &found)) return std::nullopt;
    return found;
}

std::vector<Vec3> NavMesh::find_path(Vec3 from, Vec3 to) const {
    constexpr Vec3 reach{4, 8, 4};
    Vec3 start{}, end{};
    const dtPolyRef first = detour_->nearest(from, reach, &start);
    // The wide reach across finds an end even for a target far outside the area, but the target
    // may still be no more than 8 above or below the mesh.
    dtPolyRef last = detour_->nearest(to, Vec3{1000, 8, 1000}, &end);
    if (!first || !last) return {};

    std::vector<dtPolyRef> way(max_path_polygons);
    int way_length = 0;
    detour_->query->findPath(first, last, xyz(start), xyz(end), &detour_->filter, way.data(), &way_length,
                             max_path_polygons);
    // A lone start means no way to go: NavAgent removes the first corner, is left with none and
    // counts as arrived.
    if (way_length == 0) return {start};
    // A partial way ends where it came closest.
    if (way[static_cast<std::size_t>(way_length - 1)] != last)
        detour_->query->closestPointOnPoly(way[static_cast<std::size_t>(way_length - 1)], xyz(end), xyz(end),
                                           nullptr);

    std::vector<Vec3> corners(max_corners);
    int corner_count = 0;
    // Pulls the way tight within its chain of polygons, leaving the start, the points where it
    // bends and the end.
    detour_->query->findStraightPath(xyz(start), xyz(end), way.data(), way_length, xyz(corners.front()),
                                     nullptr, nullptr, &corner_count, max_corners);
    corners.resize(static_cast<std::size_t>(corner_count));
    return corners;
}

// The start is snapped to the mesh first, so small drift in `from` does no harm. If nothing
// walkable is near, `from` comes back unchanged and the caller stays where it is.
Vec3 NavMesh::move_along_surface(Vec3 from, Vec3 to) const {
    Vec3 start{};
    const dtPolyRef polygon = detour_->nearest(from, {2, 4, 2}, &start);
    if (!polygon) return from;
    constexpr int max_visited = 16;
    dtPolyRef visited[max_visited];
    int visited_count = 0;
    Vec3 end = start;
    detour_->query->moveAlongSurface(polygon, xyz(start), xyz(to), &detour_->filter, xyz(end), visited,
                                     &visited_count, max_visited);
    // moveAlongSurface does not fit its result to the ground's height, so that is read from the
    // last polygon visited. If the lookup fails, the unfitted height stays.
    if (visited_count > 0) {
        float height = end.y;
        if (dtStatusSucceed(detour_->query->getPolyHeight(visited[visited_count - 1], xyz(end), &height)))
            end.y = height;
    }
    return end;
}

}  // namespace engine
