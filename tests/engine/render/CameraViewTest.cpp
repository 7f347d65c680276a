/*
 * Checks the camera's mapping from world to screen and back to rays, for perspective and
 * orthographic views. Most cases place a camera with Looking and compare against positions worked
 * out by hand for a small target. The ray tests go the other way: a screen position becomes a ray
 * that must pass through the point it came from and start on the near plane.
 */
#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "engine/render/CameraView.h"

namespace engine {
namespace {

// At a field of view of 90 degrees half the view's height equals the distance, since the tangent
// of 45 degrees is 1. That keeps the expected pixels easy to work out.
CameraView Looking(glm::vec3 position, glm::vec3 forward) {
    CameraView view;
    view.position = position;
    view.rotation = Rotation::LookRotation(forward);
    view.fieldOfView = 90.0f;
    view.nearClip = 0.5f;
    return view;
}

// Left-handed: looking along +z, +x is on the right and +y up; screen y grows upward.
TEST(CameraViewTest, WorldPointsLandWhereALeftHandedCameraSeesThem) {
    CameraView camera = Looking({0, 0, 0}, {0, 0, 1});
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;  // pixels of a 200 x 100 target, then distance ahead
    };
    // For {5, 0, 5} the half-height at distance 5 is 5 and the half-width 10, as the target is
    // twice as wide as high. The point lies 5/10 of the way to the right edge: 100 + 0.5 * 100 =
    // 150.
    const Case cases[] = {
        {{0, 0, 5}, {100, 50, 5}},
        {{5, 0, 5}, {150, 50, 5}},    // 45 degrees right, half an aspect-widened half-width
        {{0, 5, 5}, {100, 100, 5}},   // 45 degrees up: the top edge at a 90 degree field of view
        {{0, -2, 2}, {100, 0, 2}},
        {{-10, 0, 5}, {0, 50, 5}},
    };
    for (const Case& c : cases) {
        glm::vec3 screen = camera.WorldToScreenPoint(c.world, 200, 100);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4);
    }
    // The sign of the depth is how a caller tells a point behind the camera from one in front.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}, 200, 100).z, 0.0f) << "a point behind has negative depth";
}

TEST(CameraViewTest, ViewportMovesScreenPointsIntoItsRectangle) {
    CameraView camera = Looking({0, 0, 0}, {0, 0, 1});
    // The rectangle is in fractions of the target: the right half, starting at 0.5 * 200 = 100 and
    // 100 pixels wide, so its centre is at 150.
    camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 5}, 200, 100);
    EXPECT_NEAR(centre.x, 150.0f, 1e-3);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3);
    ViewportRect rect = camera.PixelViewport(200, 100);
    EXPECT_EQ(rect.x, 100);
    EXPECT_EQ(rect.width, 100);
    EXPECT_EQ(rect.height, 100);
}

TEST(CameraViewTest, ScreenPointRayPassesThroughTheWorldPointSeenThere) {
    // The tilted camera and the tall target bring rotation, field of view and aspect into the
    // round trip all at once.
    CameraView camera = Looking({3, 8, -6}, {-0.3f, -0.8f, 0.6f});
    camera.fieldOfView = 47.0f;
    const glm::vec3 points[] = {{0, 0, 0}, {2, 1, 3}, {-4, 0.5f, -1}, {1, -2, 6}};
    for (const glm::vec3& point : points) {
        glm::vec3 screen = camera.WorldToScreenPoint(point, 540, 960);
        Ray ray = camera.ScreenPointToRay({screen.x, screen.y}, 540, 960);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5);
        glm::vec3 toPoint = point - ray.origin;
        // With a direction of length 1 this is the distance along the ray to the place nearest the
        // point. The ray passes through the point when GetPoint gives the point itself.
        float along = glm::dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_NEAR(glm::length(ray.GetPoint(along) - point), 0.0f, 1e-3) << point.x << "," << point.y << "," << point.z;
    }
}

TEST(CameraViewTest, RayStartsOnTheNearPlane) {
    CameraView camera = Looking({0, 1, 0}, {0, 0, 1});
    Ray ray = camera.ScreenPointToRay({0, 0}, 100, 100);
    // The distance is measured along the view direction. A corner ray starts farther than nearClip
    // from the camera, yet still on the plane.
    EXPECT_NEAR(glm::dot(ray.origin - camera.position, camera.Forward()), camera.nearClip, 1e-5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CameraViewTest, OrthographicCamerasMapAndCastWithoutPerspective) {
    CameraView camera = Looking({0, 0, -10}, {0, 0, 1});
    camera.orthographic = true;
    // The size is half the height seen: 4 units fill 100 pixels, or 25 per unit. The point (2, 1)
    // thus lands at 100 + 50 = 150 and 50 + 25 = 75 at each depth.
    camera.orthographicSize = 2.0f;
    for (float z : {-5.0f, 5.0f, 40.0f}) {
        glm::vec3 screen = camera.WorldToScreenPoint({2, 1, z}, 200, 100);
        EXPECT_NEAR(screen.x, 150.0f, 1e-3) << "distance " << z << " must not move the point";
        EXPECT_NEAR(screen.y, 75.0f, 1e-3);
    }
    Ray ray = camera.ScreenPointToRay({150, 75}, 200, 100);
    EXPECT_NEAR(glm::length(ray.direction - glm::vec3(0, 0, 1)), 0.0f, 1e-5);
    EXPECT_NEAR(ray.origin.x, 2.0f, 1e-4);
    EXPECT_NEAR(ray.origin.y, 1.0f, 1e-4);
    // The ray starts on the near plane here too, at -10 + 0.5 = -9.5, and directly behind the
    // point seen, not at the camera's position.
    EXPECT_NEAR(ray.origin.z, -10.0f + camera.nearClip, 1e-4);
}

}  // namespace
}  // namespace engine
