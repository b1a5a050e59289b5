#pragma once

#include "games/common/game.hpp"

namespace games::connectdots {

/// One cell of the board. Links join it to its neighbours; a cell carries at most one path, and a
/// dot ends one.
class convergence : public Behaviour {
public:
    using Nodes = std::vector<Ref<convergence>>;

    static constexpr std::array<IVec2, 4> directionCheck{IVec2{0, 1}, IVec2{-1, 0}, IVec2{0, -1},
                                                         IVec2{1, 0}};

    Ref<Object> _point, _topEdge, _bottomEdge, _leftEdge, _rightEdge, _highLight;
    /// Each neighbour on the board, with the path piece that points at it.
    std::vector<std::pair<Ref<convergence>, Ref<Object>>> ConnectedEdges;
    int colorId = 0;
    IVec2 Pos2D{};
    /// In the order the links were made.
    Nodes ConnectedNodes;

    bool IsEndNode() const { return _point->is_active(); }
    bool IsClickable() const { return IsEndNode() || !ConnectedNodes.empty(); }
    /// A dot with one link, or any other cell with two.
    bool IsWin() const { return std::ssize(ConnectedNodes) == (IsEndNode() ? 1 : 2); }

    void Init();
    void SetColorForPoint(int colorIdForSpawnedNode);
    void SetEdge(IVec2 offset, convergence& node);
    /// One link attempt from this cell to a neighbour.
    void UpdateInput(convergence& connectedNode);
    void AddEdge(convergence& connectedNode);
    void RemoveEdge(convergence& node);
    /// Removes the piece of path from here on unless it reaches a dot.
    void DeleteNode();
    /// Follows the first unvisited link from here; the walk stops at a dot, or where it turns back.
    bool IsConnectedToEndNode(Nodes* checkedNode);
    bool IsDegreeThree(const Nodes& resultNodes) const;
    void SolveHighlight();

    /// This cell and every cell it reaches over links, breadth first.
    Nodes group();
    bool is_linked_to(const convergence& node) const;

private:
    /// Unlinks this cell from `node` and clears away what that leaves dangling.
    void cut(convergence& node);
    Object* edge_towards(const convergence& node) const;
};

}  // namespace games::connectdots
