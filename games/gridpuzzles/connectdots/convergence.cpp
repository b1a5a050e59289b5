/*
 * Holds the link rules for one cell of the board. UpdateInput is the way in: it undoes an existing
 * link, or first cuts whatever would give either cell too many links and then calls AddEdge. Each
 * cut goes through DeleteNode, which clears a piece of path that no longer finds a dot. Links are
 * stored on both cells, so they must be added and erased in pairs. SolveHighlight reads the result
 * afterwards and changes no links.
 */
#include "games/gridpuzzles/connectdots/convergence.hpp"

#include "games/gridpuzzles/connectdots/gameplay_manager.hpp"

namespace games::connectdots {
namespace {

ConnctDots_GameplayManger& gameplay() {
    return *ConnctDots_GameplayManger::Instance;
}

void unlink(convergence& a, convergence& b) {
    std::erase(a.ConnectedNodes, Ref<convergence>(b));
    std::erase(b.ConnectedNodes, Ref<convergence>(a));
}

bool holds(const convergence::Nodes& nodes, const convergence& node) {
    return std::ranges::any_of(nodes, [&node](const Ref<convergence>& each) { return each.get() == &node; });
}

}  // namespace

void convergence::Init() {
    for (const Ref<Object>& part : {_point, _topEdge, _bottomEdge, _leftEdge, _rightEdge, _highLight})
        part->set_active(false);
    ConnectedEdges.clear();
    ConnectedNodes.clear();
}

// Showing _point is what makes the cell a dot, since IsEndNode reads that flag. The id must not be
// negative; ids past the last mark wrap, so with four marks colour 5 gets mark 1.
void convergence::SetColorForPoint(int colorIdForSpawnedNode) {
    colorId = colorIdForSpawnedNode;
    _point->set_active(true);
    _point->get<SpriteRenderer>().colour = gameplay().node_colour(colorId);
    const auto& marks = gameplay().NodeMarks;
    if (!marks.empty() && _point->child_count() > 0)
        _point->child(0).get<SpriteRenderer>().sprite =
            marks[static_cast<std::size_t>(colorId) % marks.size()];
}

void convergence::SetEdge(IVec2 offset, convergence& node) {
    const Ref<Object> edge = offset == IVec2{0, 1}    ? _topEdge
                             : offset == IVec2{0, -1} ? _bottomEdge
                             : offset == IVec2{1, 0}  ? _rightEdge
                             : offset == IVec2{-1, 0} ? _leftEdge
                                                      : Ref<Object>{};
    // An offset that is not one step along an axis finds no piece and adds no entry. UpdateInput
    // later treats a missing entry as "not a neighbour".
    if (edge) ConnectedEdges.emplace_back(node, edge);
}

Object* convergence::edge_towards(const convergence& node) const {
    const auto found = std::ranges::find_if(
        ConnectedEdges, [&node](const auto& entry) { return entry.first.get() == &node; });
    return found == ConnectedEdges.end() ? nullptr : found->second.get();
}

bool convergence::is_linked_to(const convergence& node) const {
    return holds(ConnectedNodes, node);
}

void convergence::cut(convergence& node) {
    unlink(*this, node);
    RemoveEdge(node);
    node.DeleteNode();
}

void convergence::UpdateInput(convergence& connectedNode) {
    convergence& b = connectedNode;
    // AddEdge dereferences the result of edge_towards, so cells that are not neighbours must be
    // turned away here.
    if (!edge_towards(b)) return;
    // Drawing over an existing link undoes it. Either side may be the one left without a dot, so
    // both are checked.
    if (is_linked_to(b)) {
        unlink(*this, b);
        RemoveEdge(b);
        DeleteNode();
        b.DeleteNode();
        log_info("connect");
        return;
    }
    // A cell in the middle of a path keeps one link and gives up the other for the new one. If
    // link 0 leads to a dot, link 1 goes; otherwise link 0 goes. On a path drawn D, N, E from the
    // dot D, starting again at N cuts E.
    if (ConnectedNodes.size() == 2) {
        log_info("connect1");
        Ref<convergence> taken = ConnectedNodes[0];
        const bool second = taken->IsConnectedToEndNode(nullptr);
        if (second) taken = ConnectedNodes[1];
        cut(*taken);
        log_info("{}", second ? "connect3" : "connect2");
    }
    if (b.ConnectedNodes.size() == 2) {
        b.cut(*b.ConnectedNodes[0]);
        // The second link has moved to index 0 by now. It may also be gone already, when the first
        // cut cleared a chain that led back round to this cell.
        if (!b.ConnectedNodes.empty()) b.cut(*b.ConnectedNodes[0]);
        log_info("connect4");
    }
    // AddEdge recolours only the cell it enters, so the old path of another colour must come off
    // first or one path would carry two colours.
    if (b.ConnectedNodes.size() == 1 && b.colorId != colorId) {
        b.cut(*b.ConnectedNodes[0]);
        log_info("connect5");
    }
    // A dot carries a single link, so a new path from it replaces the old one.
    if (ConnectedNodes.size() == 1 && IsEndNode()) {
        cut(*ConnectedNodes[0]);
        log_info("connect6");
    }
    if (b.ConnectedNodes.size() == 1 && b.IsEndNode()) {
        b.cut(*b.ConnectedNodes[0]);
        log_info("connect7");
    }
    AddEdge(b);

    // A path that folds back so that one of its cells touches it on three sides loses that cell.
    const Nodes members = group();
    // The list was taken before any cut and is out of date after one, so the loop stops at the
    // first cell it cuts. Dots are passed over.
    for (const Ref<convergence>& node : members) {
        if (node->IsEndNode() || !node->IsDegreeThree(members)) continue;
        node->cut(*node->ConnectedNodes[0]);
        if (!node->ConnectedNodes.empty()) {
            node->cut(*node->ConnectedNodes[0]);
            log_info("connect9");
        }
        break;
    }
}

// Lights only the piece on this cell's side and passes this cell's colour on. The caller has to
// have made room on both cells.
void convergence::AddEdge(convergence& connectedNode) {
    connectedNode.colorId = colorId;
    ConnectedNodes.emplace_back(connectedNode);
    connectedNode.ConnectedNodes.emplace_back(*this);
    Object& edge = *edge_towards(connectedNode);
    edge.set_active(true);
    edge.get<SpriteRenderer>().colour = gameplay().node_colour(colorId);
    gameplay().linked.raise();
}

// Either cell may have drawn the link, so the pieces on both sides are switched off.
void convergence::RemoveEdge(convergence& node) {
    if (Object* edge = edge_towards(node)) edge->set_active(false);
    if (Object* edge = node.edge_towards(*this)) edge->set_active(false);
}

void convergence::DeleteNode() {
    if (IsConnectedToEndNode(nullptr)) return;
    Ref<convergence> current = this;
    while (!current->ConnectedNodes.empty()) {
        // The next cell is copied before the list that holds it is cleared. Once the link back is
        // erased, index 0 of that cell leads onward: for A, B, C the walk clears A, then B, and
        // stops at C, which is empty by then.
        const Ref<convergence> next = current->ConnectedNodes[0];
        current->ConnectedNodes.clear();
        std::erase(next->ConnectedNodes, current);
        current->RemoveEdge(*next);
        current = next;
    }
}

bool convergence::IsConnectedToEndNode(Nodes* checkedNode) {
    Nodes fresh;
    Nodes& checked = checkedNode ? *checkedNode : fresh;
    if (IsEndNode()) return true;
    for (const Ref<convergence>& next : ConnectedNodes) {
        if (holds(checked, *next)) continue;
        checked.push_back(next);
        // The walk commits to one link and tries no other after it. Links made earlier come first:
        // on D, N, E drawn from the dot D, N holds D before E, so a walk from E goes to N and then
        // D and returns true.
        return next->IsConnectedToEndNode(&checked);
    }
    return false;
}

// Touching counts cells side by side, linked or not. An inner cell touches the ones before and
// after it, so a third means that another stretch of the same path runs alongside.
bool convergence::IsDegreeThree(const Nodes& resultNodes) const {
    int touching = 0;
    for (const IVec2 step : directionCheck) {
        const convergence* neighbour = gameplay().node_at(Pos2D + step);
        if (neighbour && holds(resultNodes, *neighbour)) ++touching;
    }
    return touching >= 3;
}

convergence::Nodes convergence::group() {
    Nodes members{this}, work{this};
    while (!work.empty()) {
        const Ref<convergence> first = work.front();
        for (const Ref<convergence>& next : first->ConnectedNodes) {
            // A cell is noted as a member when it is queued, not when it is visited, so a closed
            // ring of links still ends the loop.
            if (holds(members, *next)) continue;
            members.push_back(next);
            work.push_back(next);
        }
        work.erase(work.begin());
    }
    return members;
}

void convergence::SolveHighlight() {
    if (ConnectedNodes.empty()) {
        _highLight->set_active(false);
        return;
    }
    const Nodes members = group();
    const auto dots =
        std::ranges::count_if(members, [](const Ref<convergence>& node) { return node->IsEndNode(); });
    // A path drawn halfway holds one dot; only one that joins two dots lights up.
    if (dots != 2) {
        _highLight->set_active(false);
        return;
    }
    log_info("hhhhhh{}", dots);
    instantiateobj::instance->pointsound->play();
    _highLight->set_active(true);
    _highLight->get<SpriteRenderer>().colour = gameplay().GetHighLightColor(colorId);
}

}  // namespace games::connectdots
