// The reader's double-precision geometry. Points and vectors are rows, multiplied from the left.
#pragma once

#include <array>

struct mgVector_c {
    void set_z(double value);

    double x = 0;
    double y = 0;
    double z = 0;
};

/// The zero vector stays the zero vector.
struct mgUnitVector_c : mgVector_c {
    explicit mgUnitVector_c(const mgVector_c& direction);

    static mgUnitVector_c xAxis();
    static mgUnitVector_c yAxis();
    static mgUnitVector_c zAxis();
};

struct mgPoint_c {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct mgMatrix_c {
    mgMatrix_c() = default;
    mgMatrix_c(const mgVector_c& first, const mgVector_c& second, const mgVector_c& third);

    std::array<mgVector_c, 3> rows = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

/// Takes p to p * rotation * scale + translation.
struct mgXform_c {
    bool isIdentity() const;
    /// The identity for a transform that has no inverse.
    mgXform_c inverse() const;
    /// Row-major, with the translation in the fourth row.
    std::array<float, 16> getGLData() const;

    mgMatrix_c rotation;
    mgVector_c translation;
    double scale = 1;
};

class mgBBox_c {
public:
    /// Whether the box has been given any point.
    bool isSet() const;
    /// Set, and not turned inside out as the intersection of two boxes apart is.
    bool isValid() const;
    void extend(const mgPoint_c& point);
    void set2Points(const mgPoint_c& first, const mgPoint_c& second);
    mgBBox_c intersection(const mgBBox_c& other) const;

    double width() const; ///< Along x.
    double depth() const; ///< Along y.
    mgPoint_c center() const;

    mgPoint_c low;
    mgPoint_c high;

private:
    bool m_isSet = false;
};

mgVector_c operator+(const mgVector_c& a, const mgVector_c& b);
mgVector_c operator-(const mgVector_c& a, const mgVector_c& b);
mgVector_c operator-(const mgVector_c& vector);
mgVector_c operator*(const mgVector_c& vector, double factor);
/// The cross product.
mgVector_c operator*(const mgVector_c& a, const mgVector_c& b);
/// The dot product.
double operator%(const mgVector_c& a, const mgVector_c& b);
mgVector_c operator*(const mgVector_c& vector, const mgMatrix_c& matrix);
/// Turned and scaled, but not moved.
mgVector_c operator*(const mgVector_c& vector, const mgXform_c& transform);
mgUnitVector_c operator*(const mgUnitVector_c& direction, const mgXform_c& transform);

mgPoint_c operator+(const mgPoint_c& point, const mgVector_c& offset);
mgPoint_c operator-(const mgPoint_c& point, const mgVector_c& offset);
mgVector_c operator-(const mgPoint_c& to, const mgPoint_c& from);
/// Within the reader's resolution of 1e-8 on each axis.
bool operator==(const mgPoint_c& a, const mgPoint_c& b);
mgPoint_c operator*(const mgPoint_c& point, const mgXform_c& transform);
mgPoint_c& operator*=(mgPoint_c& point, const mgXform_c& transform);

/// The first, then the second.
mgXform_c operator*(const mgXform_c& first, const mgXform_c& second);
mgXform_c& operator*=(mgXform_c& first, const mgXform_c& second);

mgUnitVector_c mg_Normalise(const mgVector_c& vector);
// Angles are radians, counter-clockwise about the axis.
double mg_AngleBetween(const mgVector_c& a, const mgVector_c& b);
mgMatrix_c mg_RotationMatrix(double angle, const mgVector_c& axis);
mgXform_c mg_RotateXform(double angle, const mgVector_c& axis);
mgXform_c mg_TranslateXform(const mgVector_c& offset);
mgXform_c mg_RestoreXform(const mgMatrix_c& axes, const mgPoint_c& origin, double scale);
