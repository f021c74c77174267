#include "src/cardhunter/map/MapGround.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct Corner {
    glm::vec3 world;
    engine::Vector2 uv;
    glm::vec4 clip;
    engine::Vector2 at;  // 0..1 of the screen, once it is known to lie in front
};

// A cell, or what is left of it in front of the camera: a quad cut by one plane has five corners at most.
struct Polygon {
    std::array<Corner, 5> corners;
    std::size_t size = 0;
    void Add(const Corner& c) { corners[size++] = c; }
};

engine::Vector2 Place(const MapLens& lens, const glm::vec4& clip) {
    const glm::vec2 p = lens.ScreenOf(clip) / lens.screen() + 0.5f;
    return {p.x, p.y};
}

// The part of the cell at NEAR_PLANE or deeper; clip space is linear along an edge, so the cut is too.
Polygon InFront(const MapLens& lens, const Polygon& cell) {
    Polygon kept;
    for (std::size_t i = 0; i < cell.size; ++i) {
        const Corner& a = cell.corners[i];
        const Corner& b = cell.corners[(i + 1) % cell.size];
        const float da = a.clip.w - MapLens::NEAR_PLANE, db = b.clip.w - MapLens::NEAR_PLANE;
        if (da >= 0) kept.Add(a);  // its place was worked out with the grid
        if ((da >= 0) == (db >= 0)) continue;
        const float t = da / (da - db);
        const glm::vec4 clip = a.clip + (b.clip - a.clip) * t;
        kept.Add({a.world + (b.world - a.world) * t, {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}, clip,
                  Place(lens, clip)});
    }
    return kept;
}

// False when all the places (0..1 of the screen) lie beyond one of its edges.
bool OnScreen(const engine::Vector2* at, std::size_t size) {
    const auto beyond = [&](auto test) { return std::all_of(at, at + size, test); };
    return !(beyond([](engine::Vector2 p) { return p.x < 0; }) || beyond([](engine::Vector2 p) { return p.x > 1; }) ||
             beyond([](engine::Vector2 p) { return p.y < 0; }) || beyond([](engine::Vector2 p) { return p.y > 1; }));
}

// A convex polygon in front of the camera, its places known, as a fan of triangles.
void AddFan(const Polygon& shown, std::vector<engine::MeshPoint>& mesh) {
    if (shown.size < 3) return;
    std::array<engine::Vector2, 5> at;
    for (std::size_t i = 0; i < shown.size; ++i) at[i] = shown.corners[i].at;
    if (!OnScreen(at.data(), shown.size)) return;
    for (std::size_t i = 1; i + 1 < shown.size; ++i)
        for (const std::size_t k : {std::size_t{0}, i, i + 1}) mesh.push_back({at[k], shown.corners[k].uv});
}

}  // namespace

std::vector<engine::MeshPoint> GroundMesh(const MapLens& lens, glm::vec2 centre, float side, int cells) {
    std::vector<engine::MeshPoint> mesh;
    mesh.reserve(static_cast<std::size_t>(cells * cells * 6));
    if (!(side > 0) || cells < 1 || !(lens.screen().x > 0 && lens.screen().y > 0)) return mesh;
    const int across = cells + 1;
    const float step = side / static_cast<float>(cells), west = centre.x - side / 2, south = centre.y - side / 2;
    std::vector<Corner> grid;
    grid.reserve(static_cast<std::size_t>(across * across));
    for (int j = 0; j < across; ++j)
        for (int i = 0; i < across; ++i) {
            const glm::vec3 world{west + static_cast<float>(i) * step, 0, south + static_cast<float>(j) * step};
            const glm::vec4 clip = lens.Clip(world);
            grid.push_back({world, {static_cast<float>(i) / static_cast<float>(cells), static_cast<float>(j) / static_cast<float>(cells)},
                            clip, clip.w >= MapLens::NEAR_PLANE ? Place(lens, clip) : engine::Vector2{}});
        }
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const auto at = [&](int di, int dj) -> const Corner& { return grid[static_cast<std::size_t>((j + dj) * across + i + di)]; };
            Polygon cell;
            for (const Corner& c : {at(0, 0), at(1, 0), at(1, 1), at(0, 1)}) cell.Add(c);
            const bool whole = std::all_of(cell.corners.begin(), cell.corners.begin() + 4,
                                           [](const Corner& c) { return c.clip.w >= MapLens::NEAR_PLANE; });
            AddFan(whole ? cell : InFront(lens, cell), mesh);
        }
    return mesh;
}

}  // namespace game
