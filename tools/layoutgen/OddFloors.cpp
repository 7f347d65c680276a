/*
 * Builds six picture floors, each with its own fixed size and seed. A floor function raises the
 * shell and windows, draws a mosaic and, except for the pizza, cubes on top, then passes the plan
 * to Finish for stairs, furniture and ceiling. Drawing has to come before Finish, because cubes
 * block their cells and the later steps work around them. OddFloors lists the functions by name
 * without running them.
 */
#include "tools/layoutgen/OddFloors.h"

#include <cmath>
#include <stdexcept>

#include "tools/layoutgen/FloorPlan.h"
#include "tools/layoutgen/Furnisher.h"
#include "tools/layoutgen/Sculpture.h"
#include "tools/layoutgen/Slots.h"
#include "tools/layoutgen/Stairwell.h"

namespace tools {
namespace {

using S = Spot;

// The whole floor less its wall ring, as one room: a width of 18 gives x from 1 to 16.
Room Inside(const FloorPlan& plan) { return {1, 1, plan.Width() - 2, plan.Depth() - 2, ""}; }

// Stairs come before the furniture, which then finds their cells taken, and before the ceiling,
// which leaves stair cells open. The last connectivity check also covers a floor that the
// sculpture itself has cut; both failures throw with the floor's name.
LayoutSource Finish(FloorPlan& plan, const RoomKind& kind) {
    if (!PlaceStairs(plan))
        throw std::runtime_error(plan.out.name + ": no space for the stairs");
    FurnishRoom(plan, Inside(plan), kind);
    if (!plan.WalkableConnected()) throw std::runtime_error(plan.out.name + ": the floor is cut in two");
    plan.BuildCeiling();
    return plan.Finish();
}

// A three-tier cake on a chequered tablecloth.
LayoutSource Cake() {
    FloorPlan plan("cake", "cake", 3001, 18, 18, 6);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    Sculpture s{plan};
    s.Mosaic([](int x, int z) -> int { return (x + z) % 2 ? PIXEL_0 : PIXEL_1; });
    // The middle of cells 0 to 17 lies between 8 and 9, which keeps the discs symmetric.
    double c = 8.5;
    s.Disc(PIXEL_2, c, c, 5.5, 1);
    s.Disc(PIXEL_3, c, c, 5.5, 2);
    s.Disc(PIXEL_2, c, c, 3.6, 3);
    // Every fifth cell along a row is a speckle: at (8, 8), 56 + 24 = 80 divides by 5, while (9,
    // 8) gives 87 and does not.
    s.DiscBy([](int x, int z, double) -> int { return (x * 7 + z * 3) % 5 == 0 ? PIXEL_4 : PIXEL_3; }, c, c, 3.6, 4);
    return Finish(plan, {"party", FLOOR, {{TABLE, 2, S::WALL}, {PLANT, 2, S::CORNER}}, 2});
}

// A giant toadstool in a meadow.
LayoutSource Mushroom() {
    FloorPlan plan("mushroom", "mushroom", 3101, 18, 18, 6);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    Sculpture s{plan};
    // The flowers have their own generator, so changing the mosaic does not shift the draws that
    // plan.rng makes for the furniture.
    SplitMix flowers(3102);
    s.Mosaic([&flowers](int, int) -> int { return flowers.Chance(12) ? PIXEL_1 : PIXEL_0; });
    double c = 8.5;
    s.Disc(PIXEL_2, c, c, 1.6, 1);
    s.Disc(PIXEL_2, c, c, 1.6, 2);
    // One cell in nine is a spot, for example (9, 7), where 9 % 3 is 0 and 7 % 3 is 1.
    auto cap = [](int x, int z, double) -> int { return (x % 3 == 0 && z % 3 == 1) ? PIXEL_2 : PIXEL_3; };
    s.DiscBy(cap, c, c, 5.2, 3);
    s.DiscBy(cap, c, c, 3.4, 4);
    return Finish(plan, {"meadow", FLOOR, {{PLANT, 6, S::WALL}, {CROP, 4, S::CENTRE}}, 2});
}

// A pigeon statue on a gravel roof.
LayoutSource Pigeon() {
    FloorPlan plan("pigeon", "pigeon", 3201, 20, 16, 6);
    plan.BuildShell();
    plan.AddWindows(4, 1);
    Sculpture s{plan};
    s.Mosaic([](int x, int z) -> int { return (x * 13 + z * 7) % 11 == 0 ? PIXEL_1 : PIXEL_0; });
    double cx = 9, cz = 7.5;
    // The body is an ellipse at each level, widest at level 2 with half axes 4.2 and 2.6, and 3.4
    // and 1.8 above and below. The radius of 5 only bounds the search; the -1 trims the disc to
    // the ellipse.
    for (int y = 1; y <= 3; ++y) {
        double shrink = y == 2 ? 0 : 0.8;
        s.DiscBy([cx, cz, shrink, y](int x, int z, double) -> int {
            double ex = (x - cx) / (4.2 - shrink), ez = (z - cz) / (2.6 - shrink);
            if (ex * ex + ez * ez > 1) return -1;
            return y == 3 && std::abs(z - cz) > 0.6 ? PIXEL_3 : PIXEL_2;  // wings on the back
        }, cx, cz, 5, y);
    }
    // The neck covers x 13 to 14 and z 7 to 8, so the cubes at x 15 below touch its front.
    s.Disc(PIXEL_4, cx + 4.5, cz, 1.2, 3);  // the neck's sheen
    s.Disc(PIXEL_2, cx + 4.5, cz, 1.2, 4);
    s.Cube(PIXEL_5, static_cast<int>(cx) + 6, 4, 7);
    s.Cube(PIXEL_5, static_cast<int>(cx) + 6, 4, 8);
    s.Box(PIXEL_3, static_cast<int>(cx) - 7, 7, static_cast<int>(cx) - 5, 8, 2);  // tail
    return Finish(plan, {"roof", FLOOR, {{BARREL, 2, S::CORNER}, {PLANT, 2, S::WALL}}, 2});
}

// A helicopter on its pad, rotor blades turning above it.
LayoutSource Helicopter() {
    FloorPlan plan("helicopter", "helicopter", 3301, 20, 20, 6);
    plan.BuildShell();
    plan.AddWindows(4, 1);
    Sculpture s{plan};
    double c = 9.5;
    // The H has strokes at x 7 and 12, with z from 7 to 12, joined by a bar at z 9 and 10. Beyond
    // radius 8 the -1 keeps the plain floor.
    s.Mosaic([c](int x, int z) -> int {
        double r = std::hypot(x - c, z - c);
        bool h = (x == 7 || x == 12) ? std::abs(z - c) < 3 : (z == 9 || z == 10) && x > 7 && x < 12;
        if (r > 8) return -1;
        if (r > 7) return PIXEL_1;
        return h ? PIXEL_2 : PIXEL_0;
    });
    s.Box(PIXEL_3, 8, 8, 12, 11, 1);
    s.Box(PIXEL_3, 8, 8, 12, 11, 2);
    // The windscreen at the cockpit's +x end faces forward, its back to the cockpit.
    for (int z = 8; z <= 11; ++z) s.Cube(WINDOW, 13, 2, z, TurnPlusXToward(-1, 0));
    s.Box(PIXEL_3, 3, 9, 7, 10, 2);
    s.Box(PIXEL_4, 2, 9, 2, 10, 3);
    s.Box(PIXEL_4, 10, 9, 10, 10, 3);
    // Cubes block the floor below them at any level, so the blades stop at x 3 to 17 and z 2 to
    // 17. The inner cells run from 1 to 18, which leaves a way round the edge.
    s.Box(PIXEL_4, 3, 9, 17, 10, 4);
    s.Box(PIXEL_4, 10, 2, 11, 17, 4);
    return Finish(plan, {"pad", FLOOR, {{BARREL, 3, S::CORNER}, {LAMP, 4, S::WALL}}, 2});
}

// A flying pop-tart cat trailing a rainbow through the stars.
LayoutSource Nyancat() {
    FloorPlan plan("nyancat", "nyancat", 3401, 24, 16, 5);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    Sculpture s{plan};
    s.Mosaic([](int x, int z) -> int {
        // Integer division makes each stripe two cells deep: z 3 and 4 give PIXEL_0, z 13 and 14
        // give PIXEL_5. This needs the PIXEL slots to stay consecutive.
        if (x <= 12 && z >= 3 && z <= 14) return PIXEL_0 + (z - 3) / 2;  // six stripes
        return (x * 5 + z * 11) % 13 == 0 ? PIXEL_7 : PIXEL_6;
    });
    s.Box(PIXEL_8, 13, 4, 18, 12, 1);
    for (int z = 4; z <= 12; ++z)
        for (int x = 13; x <= 18; ++x)
            s.Cube((x + 2 * z) % 5 == 0 ? PIXEL_10 : PIXEL_9, x, 2, z);
    s.Box(PIXEL_11, 19, 6, 21, 10, 1);
    s.Box(PIXEL_11, 19, 6, 21, 10, 2);
    return Finish(plan, {"space", FLOOR, {{LAMP, 3, S::WALL}}, 2});
}

// A whole pizza laid out on a red and white tablecloth.
LayoutSource Pizza() {
    FloorPlan plan("pizza", "pizza", 3501, 18, 18, 5);
    plan.BuildShell();
    plan.AddWindows(3, 1);
    Sculpture s{plan};
    double c = 8.5;
    // The first match wins, so the tests run from the cloth inward through the crust to the
    // toppings, and pepperoni beats basil where both fit. The cloth's checks are 2 by 2 cells
    // because x and z are halved first.
    s.Mosaic([c](int x, int z) -> int {
        double r = std::hypot(x - c, z - c);
        if (r > 7.2) return (x / 2 + z / 2) % 2 ? PIXEL_5 : PIXEL_6;
        if (r > 6.2) return PIXEL_0;
        if ((x * 3 + z * 5) % 7 == 0) return PIXEL_3;  // pepperoni
        if ((x + z * 4) % 9 == 0) return PIXEL_4;      // basil
        return (x * x + z) % 4 == 0 ? PIXEL_2 : PIXEL_1;
    });
    return Finish(plan, {"pizzeria", FLOOR, {{STOVE, 1, S::CORNER}, {COUNTER, 2, S::WALL},
                                             {TABLE, 2, S::CENTRE}, {PLANT, 2, S::CORNER}}, 2});
}

} // namespace

std::vector<CatalogueEntry> OddFloors() {
    return {{"cake", Cake}, {"mushroom", Mushroom}, {"pigeon", Pigeon},
            {"helicopter", Helicopter}, {"nyancat", Nyancat}, {"pizza", Pizza}};
}

} // namespace tools
