// The arguments that name a kind of value (the direction and erase flag of a block move, the
// surface of AnimInTarget, the choice mode of the answer boxes) take only their own names: a bare
// number, or a name of another kind, does not compile.
#include "engine/draw/anim.h"
#include "engine/draw/choices.h"
#include "engine/text/wiperbox.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

template <class Direction, class Erase>
concept AnimTakes = requires(Direction dr, Erase er) {
    Anim(1, 1, 1, 1, dr, 1, 0, er);
};

template <class Direction, class Erase>
concept WiperBoxMoveTakes = requires(Direction dr, Erase er) {
    wbAnimCore(1, 1, 1, 1, dr, 1, er, 0);
};

template <class Erase>
concept PathTakes = requires(Erase er) {
    MultiAnim(1, 1, 1, 1, "U01", 0, er, 0);
};

template <class Target>
concept AnimInTargetTakes = requires(Target target) {
    AnimInTarget(1, 1, 1, 1, kDown, 1, 0, kErase, 0, target, 0);
};

template <class Mode>
concept ShowChoicesTakes = requires(Mode mode, const ChoiceTexts& texts, ChoiceOrder& order) {
    picAnswerShowChoices(mode, texts, order, 1);
};

TEST(TypedArguments, BareNumbersAndOtherKindsDoNotCompile) {
    static_assert(AnimTakes<MoveDirection, MoveErase>);
    static_assert(!AnimTakes<int, MoveErase>);
    static_assert(!AnimTakes<MoveDirection, int>);
    static_assert(!AnimTakes<MoveErase, MoveDirection>);
    static_assert(WiperBoxMoveTakes<MoveDirection, MoveErase>);
    static_assert(!WiperBoxMoveTakes<int, MoveErase>);
    static_assert(!WiperBoxMoveTakes<MoveDirection, int>);
    static_assert(PathTakes<MoveErase>);
    static_assert(!PathTakes<int>);
    static_assert(!PathTakes<MoveDirection>);
    static_assert(AnimInTargetTakes<AnimTarget>);
    static_assert(!AnimInTargetTakes<int>);
    static_assert(ShowChoicesTakes<ChoiceMode>);
    static_assert(!ShowChoicesTakes<int>);
    static_assert(!ShowChoicesTakes<double>);
    static_assert(!std::is_assignable_v<ChoiceMode&, int>);
}

} // namespace
