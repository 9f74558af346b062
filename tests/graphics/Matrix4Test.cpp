/*
 * Checks the matrix arithmetic and the camera geometry built on it, using points whose images can
 * be worked out by hand. The first tests cover rotation, the order of products and inversion. The
 * rest take points between world and window for a 1280 x 800 view, either there and back again or
 * against values computed from the 60 degree field of view.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "graphics/Matrix4.h"
#include "graphics/ViewGeometry.h"

namespace {

void expectNear(const Point& actual, const Point& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4, RotationsFollowTheRightHandRule) {
    // 90 degrees about +z turns +x into +y; about -z (the sprites' axis) it turns +x into -y.
    expectNear(Matrix4::rotation(90, 0, 0, 1) * Point(1, 0, 0), Point(0, 1, 0));
    expectNear(Matrix4::rotation(90, 0, 0, -1) * Point(1, 0, 0), Point(0, -1, 0));
    expectNear(Matrix4::rotation(90, 1, 0, 0) * Point(0, 1, 0), Point(0, 0, 1));
    expectNear(Matrix4::rotation(90, 0, 2, 0) * Point(0, 0, 1), Point(1, 0, 0)); // axis normalised
}

TEST(Matrix4, ProductsApplyTheRightFactorFirst) {
    const Matrix4 m = Matrix4::translation(1, 0, 0) * Matrix4::scaling(2, 3, 4);
    // Scaling first gives (2, 3, 4), and the move then makes it (3, 3, 4). In the other order x
    // would be (1 + 1) * 2 = 4.
    expectNear(m * Point(1, 1, 1), Point(3, 3, 4));
}

TEST(Matrix4, InverseUndoesTheTransform) {
    const Matrix4 m =
        Matrix4::translation(1, 2, 3) * Matrix4::rotation(30, 1, 1, 0) * Matrix4::scaling(2, 2, 2);
    Matrix4 inverse;
    ASSERT_TRUE(m.inverse(inverse));
    expectNear(inverse * (m * Point(0.5f, -4, 7)), Point(0.5f, -4, 7));
    // A y scale of 0 flattens space, so different points share one image and no inverse exists.
    Matrix4 singular = Matrix4::scaling(1, 0, 1);
    EXPECT_FALSE(singular.inverse(inverse));
}

TEST(Matrix4, ProjectAndUnprojectAreInverse) {
    const ViewGeometry view{1280, 800};
    const Matrix4 camera = ViewGeometry::cameraView(Point(1, 2, 3));
    const Point window = project(Point(1.5f, 1.0f, 0.0f), camera, view.projection(), view.viewport());
    // The tolerance is wider here, because rounding adds up over the projection, the division by
    // depth and the inversion.
    expectNear(unproject(window, camera, view.projection(), view.viewport()), Point(1.5f, 1.0f, 0.0f), 1e-3f);
}

TEST(ViewGeometry, TheWindowCentreLiesOnTheCameraAxisAtTheNearPlane) {
    const ViewGeometry view{1280, 800};
    // The camera looks along -z and the near plane is 0.1 away, hence z = 5 - 0.1.
    expectNear(view.screenToWorld(640, 400, Point(3, -1, 5), 800), Point(3, -1, 4.9f));
}

TEST(ViewGeometry, TheWindowCornersSpanTheSixtyDegreeFrustum) {
    const ViewGeometry view{1280, 800};
    // Half of the 60 degrees lies above the axis, which gives 0.1 * tan 30, about 0.0577. The
    // width follows from the aspect, 1280 / 800 = 1.6, about 0.0924.
    const float halfHeight = 0.1f * std::tan(30.0f * 3.14159265f / 180.0f); // at the near plane
    const float halfWidth = halfHeight * 1.6f;
    // top left of the window (y grows downward) is left and up in the world
    expectNear(view.screenToWorld(0, 0, Point(0, 0, 2), 800), Point(-halfWidth, halfHeight, 1.9f), 1e-5f);
    expectNear(view.screenToWorld(1280, 800, Point(0, 0, 2), 800), Point(halfWidth, -halfHeight, 1.9f),
               1e-5f);
}

TEST(ViewGeometry, APointAtDistanceDProjectsByTheFieldOfView) {
    // A point 0.5 units right of the camera axis at distance 2 appears at 640 + 0.5 / (2 tan 30) * 400 px.
    const ViewGeometry view{1280, 800};
    const Point window = project(Point(0.5f, 0, 0), ViewGeometry::cameraView(Point(0, 0, 2)),
                                 view.projection(), view.viewport());
    // This comes to about 640 + 173.2 = 813.2. The factor is 400, half the window's height, even
    // for x: the field of view is vertical, and the aspect cancels out as 640 / 1.6.
    EXPECT_NEAR(window.x, 640.0f + 0.5f / (2.0f * std::tan(3.14159265f / 6.0f)) * 400.0f, 0.01f);
    EXPECT_NEAR(window.y, 400.0f, 0.01f);
}

} // namespace
