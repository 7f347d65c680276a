#include "game/scene/Algorithm.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace game {

Algorithm::Algorithm(std::shared_ptr<Grid2D> grid) : grid_(std::move(grid)) {}

template <class Neighbours>
std::vector<Cell*> Algorithm::Search(Cell* from, const Cell& target, Neighbours&& neighbours) {
    openList.Add(from);
    while (!openList.Empty()) {
        Cell* current = GetBestCell();
        openList.Remove(current);
        for (Cell* neighbour : neighbours(*current)) {
            if (!neighbour) continue;
            // The target is recognised as soon as it is produced as a neighbour.
            if (neighbour->position == target.position) {
                neighbour->parent = current;
                return ConstructPath(neighbour, from);
            }
            Relax(*current, *neighbour, glm::distance(current->position, neighbour->position));
        }
        closedList.Add(current);
    }
    return {};
}

std::vector<Cell*> Algorithm::AStarSearch(const glm::vec2& from, const glm::vec2& to) {
    start = from;
    goal = to;
    openList.Clear();
    closedList.Clear();
    Cell* s = grid_->FindCellByPosition(from);
    Cell* g = grid_->FindCellByPosition(to);
    if (!s || !g) return {};
    // The start keeps the cost it had: every cost of this search counts from it.
    s->heuristic = glm::distance(s->position, goal);
    return Search(s, *g, [this](const Cell& current) { return grid_->GetMooreNeighbours(current); });
}

std::vector<Cell*> Algorithm::AStarSearch(const std::vector<Cell*>& path) {
    openList.Clear();
    closedList.Clear();
    if (path.empty()) return path;
    Cell* first = path.front();
    first->heuristic = glm::distance(first->position, goal);
    return Search(first, *path.back(),
                  [this, &path](const Cell& current) { return grid_->GetMooreNeighbours2(path, current); });
}

Cell* Algorithm::GetBestCell() const {
    Cell* best = nullptr;
    openList.ForEach([&best](Cell* cell) {
        if (!best || cell->f() < best->f()) best = cell;
    });
    return best;
}

void Algorithm::Relax(Cell& current, Cell& neighbour, float step) {
    float w = current.cost + step;
    float h = glm::distance(neighbour.position, goal);
    // An equal f is taken over: a closed cell can so come back into the open set.
    bool better = (openList.Contains(&neighbour) || closedList.Contains(&neighbour)) && neighbour.f() < w + h;
    if (better) return;
    neighbour.cost = w;
    neighbour.heuristic = h;
    neighbour.parent = &current;
    openList.Add(&neighbour);
}

std::vector<Cell*> Algorithm::ConstructPath(Cell* destination, const Cell* from) const {
    std::vector<Cell*> path;
    // Costs fall strictly along the parents of one search, so the walk ends; the bound keeps a
    // grid that was tampered with from looping.
    std::size_t bound = static_cast<std::size_t>(grid_->width * grid_->length) + 1;
    for (Cell* cell = destination; cell && path.size() < bound; cell = cell->parent) {
        path.push_back(cell);
        if (cell == from) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace game
