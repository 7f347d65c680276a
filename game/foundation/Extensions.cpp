/*
 * A set of independent helpers for number and text formatting, easing, skins, delayed actions and
 * length-prefixed strings. Most are pure functions; the rest read the frame time, draw from the
 * shared random source, use the controller registry or start routines on a component. The number
 * formatter picks a power-of-1000 group and truncates rather than rounds, and the string writer
 * validates its text before it touches the output buffer.
 */
#include "game/foundation/Extensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Controller.h"
#include "game/foundation/IntegerToString.h"
#include "game/foundation/TextCase.h"

namespace game {

const std::array<const char*, 12> Extensions::symbols{"K", "M", "B", "T", "Q", "V",
                                                      "X", "S", "O", "N", "D", "U"};

// After the twelve single letters come pairs: 12 gives "aa", 13 "ab" and 38 "ba". The largest
// doubles reach index 101, "dl", so two letters are enough for ToKMB. The index must not be
// negative.
std::string Extensions::Suffix(int i) {
    if (i < static_cast<int>(symbols.size())) return symbols[static_cast<std::size_t>(i)];
    int rest = i - static_cast<int>(symbols.size());
    return std::string{static_cast<char>('a' + rest / 26), static_cast<char>('a' + rest % 26)};
}

namespace {

// The decimals after the leading part d, from the first two decimals e (0 to 99, not 0 here): a
// one-digit part shows up to two with a trailing zero dropped, a longer part one.
void AppendDecimals(std::string& out, int d, int e) {
    // With d = 5, e = 7 gives "5.07" and e = 50 gives "5.5"; with d = 12, e = 34 gives "12.3" and
    // e = 7 adds nothing.
    if (e % 10 != 0 && d <= 9) {
        out += '.';
        if (e <= 9) out += '0';
        out += IntegerToString::Get(e);
    } else if (e > 9) {
        out += '.';
        out += IntegerToString::Get(e / 10);
    }
}

// Digits are cut off, not rounded, so 999.99 without decimals shows as "999". A whole number with
// decimals asked for gets ".0", which larger grouped numbers do not.
std::string SmallNumber(double a, bool negative, bool isDecimal) {
    int d = static_cast<int>(a);  // a < 1000
    if (!isDecimal) return negative ? "-" + IntegerToString::Get(d) : IntegerToString::Get(d);
    std::string out = negative ? "-" : "";
    out += IntegerToString::Get(d);
    int e = static_cast<int>(a * 100) - 100 * d;
    if (e == 0) {
        out += ".0";
    } else {
        AppendDecimals(out, d, e);
    }
    return out;
}

}  // namespace

// The isDecimal flag matters only below 1000. For example 1234567 falls in group 6, leaving
// 1.234567, so d is 1, e is 23 and the text is "1.23M". NaN is shown as zero.
std::string Extensions::ToKMB(double num, bool isDecimal) {
    if (std::isnan(num)) num = 0;
    bool negative = num < 0;
    double a = std::fabs(num);
    if (std::isinf(a)) return negative ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";  // the infinity sign
    // Below 1000 by value, not by logarithm: the logarithm of the largest doubles under a power of
    // 1000 rounds up to it, which would show them as "0.99K".
    if (a < 1000) return SmallNumber(a, negative, isDecimal);
    int group = 3 * (static_cast<int>(std::log10(a)) / 3);
    double q = a / std::pow(10.0, group);
    // The logarithm can land one group off near a power of 1000; the leading part must be 1 to 999
    // whatever the rounding of the division says.
    if (q < 1) {
        group -= 3;
        q = std::min(a / std::pow(10.0, group), std::nextafter(1000.0, 0.0));
    } else if (q >= 1000) {
        group += 3;
        q = std::max(a / std::pow(10.0, group), 1.0);
    }
    int d = static_cast<int>(q);
    int e = static_cast<int>(q * 100) - 100 * d;
    std::string out = negative ? "-" : "";
    out += IntegerToString::Get(d);
    if (e != 0) AppendDecimals(out, d, e);
    out += Suffix((group - 3) / 3);
    return out;
}

// Past the end, the last text is reused with a counter that starts at 2: for three texts, index 3
// gives the last one followed by " 2", and index 4 by " 3".
std::string Extensions::GetSafeFromArray(const std::vector<std::string>& array, int index) {
    if (array.empty()) throw std::out_of_range("GetSafeFromArray: the array is empty");
    if (index < 0) throw std::out_of_range("GetSafeFromArray: negative index " + std::to_string(index));
    int length = static_cast<int>(array.size());
    if (index < length) return array[static_cast<std::size_t>(index)];
    return array.back() + " " + std::to_string(index - length + 2);
}

// Minus signs go as well as digits, wherever they stand.
std::string Extensions::RemoveIntegers(std::string_view input) {
    std::string out;
    for (char c : input) {
        if ((c < '0' || c > '9') && c != '-') out += c;
    }
    return out;
}

std::string Extensions::ToFirstUpperThenLower(std::string_view str) {
    return TextCase::FirstToUpper(str);
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes, such as %C3%A9. The cast
// to unsigned char is needed because isalnum is undefined for negative values other than EOF.
std::string Extensions::MyEscapeURL(std::string_view url) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' ||
            c == ')') {
            out += c;
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 15];
        }
    }
    return out;
}

// Only the subject and body are escaped; the address goes in as given.
std::string Extensions::EmailLink(std::string_view email, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(email) + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

std::string Extensions::ToBase64(const std::vector<uint8_t>& bytes) {
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Each three bytes become four digits, and missing bytes in the last group become "=". Four
    // bytes thus give eight characters ending in "==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (left > 1) group |= uint32_t(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        out += DIGITS[(group >> 18) & 63];
        out += DIGITS[(group >> 12) & 63];
        out += left > 1 ? DIGITS[(group >> 6) & 63] : '=';
        out += left > 2 ? DIGITS[group & 63] : '=';
    }
    return out;
}

float Extensions::Sin01(float time) {
    return std::sin(time) * 0.5f + 0.5f;
}

int Extensions::RandomSign() {
    return engine::Random::Shared().Range(0, 2) == 1 ? 1 : -1;
}

// Raising to dt makes the decay independent of the frame rate: two steps of half the time multiply
// to the same factor as one full step.
float Extensions::Damp(float source, float smoothing, float dt) {
    return source * std::pow(smoothing, dt);
}

// Never overshoots: a step that would reach or pass the target returns the target exactly. The
// step is expected to be non-negative.
float Extensions::StepToward(float value, float target, float step) {
    if (value == target) return target;
    if (value < target) return value + step >= target ? target : value + step;
    return value - step <= target ? target : value - step;
}

// Moves by the frame time, so by one unit per second and not by a fraction of the distance.
float Extensions::Lerp(float value, float target) {
    return StepToward(value, target, engine::Time::DeltaTime());
}

double Extensions::Lerp(double a, double b, float t) {
    double clamped = t < 0 ? 0.0 : t > 1 ? 1.0 : t;
    return a + (b - a) * clamped;
}

// Runs backwards compared with the other eases: t = 0 gives b and t = 1 gives a.
float Extensions::Circular(float a, float b, float t) {
    return a + (b - a) * (1 - std::sin(t * 3.14159265f / 2));
}

namespace {
constexpr float EXP_END = 0.9816844f;  // 1 - e^-4, the eases' value at t = 1 before scaling
}

// Fast at first, then slowing. It lands on b at t = 1 only while ExpK is 4, the exponent EXP_END
// was worked out for.
float Extensions::Exp(float a, float b, float t) {
    return a + (b - a) * (1 - std::exp(-ExpK * t)) / EXP_END;
}

// The mirrored ease, slow at first: t = 1 gives exactly b, while starting from a at t = 0 depends
// on Exp2K matching EXP_END.
float Extensions::Exp2(float a, float b, float t) {
    float s = 1 - (1 - std::exp(Exp2K * (t - 1))) / EXP_END;
    return a * (1 - s) + b * s;
}

// Smooths the four components separately and normalizes the result, as the separate steps leave
// unit length. The caller must keep deriv between calls, since it carries the velocities.
glm::quat Extensions::SmoothDamp(const glm::quat& rot, glm::quat target, glm::quat& deriv, float time) {
    // A quaternion and its negation are the same rotation; flipping the target's sign makes the
    // turn take the shorter way.
    float sign = glm::dot(rot, target) > 0 ? 1.0f : -1.0f;
    target = glm::quat(target.w * sign, target.x * sign, target.y * sign, target.z * sign);
    float dt = engine::Time::DeltaTime();
    glm::vec4 next(engine::Mathf::SmoothDamp(rot.x, target.x, deriv.x, time, dt),
                   engine::Mathf::SmoothDamp(rot.y, target.y, deriv.y, time, dt),
                   engine::Mathf::SmoothDamp(rot.z, target.z, deriv.z, time, dt),
                   engine::Mathf::SmoothDamp(rot.w, target.w, deriv.w, time, dt));
    float length = glm::length(next);
    // A zero vector cannot be normalized, so the old rotation stays for this frame.
    if (length == 0) return rot;
    next /= length;
    // The glm constructor takes w first, while the vector holds it last.
    return glm::quat(next.w, next.x, next.y, next.z);
}

// The material is fetched once and shared by all the renderers given. The skins controller must
// already be registered.
void Extensions::SetSkin(const std::vector<engine::MeshRenderer*>& renderers, NpcType type,
                         const std::string& name, bool isBw, bool isUnlit) {
    if (!Controller::skins) throw std::logic_error("SetSkin before the skins controller was made");
    std::shared_ptr<engine::Material> material = Controller::skins->GetSkin(name, type, isUnlit, isBw);
    for (engine::MeshRenderer* renderer : renderers) renderer->SetMaterial(material);
}

void Extensions::SetY(engine::Transform& transform, float y) {
    glm::vec3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

namespace {
// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by then.
engine::Routine CallAfter(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    action();
}
}  // namespace

engine::RoutineHandle Extensions::Run(engine::Component& script, std::function<void()> action, float delay) {
    return script.StartRoutine(CallAfter(std::move(action), delay));
}

engine::Routine Extensions::WaitForSecondsOrTrigger(float endTime, std::function<bool()> trigger) {
    float elapsed = 0;
    // The trigger is tested before the first wait, so one that already holds ends the routine
    // without losing a frame. With endTime at 0 or below it is not called at all.
    while (elapsed < endTime && !trigger()) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
}

// Writes seven bits per byte, lowest first, with the high bit marking that more follow: 300
// becomes AC 02 and returns 2. The unsigned copy lets the shift reach zero for negative values,
// which take five bytes.
int Extensions::Write7BitEncodedInt(std::vector<uint8_t>& out, int value) {
    auto n = static_cast<uint32_t>(value);
    int written = 1;
    while (n >= 0x80) {
        out.push_back(static_cast<uint8_t>((n & 0x7F) | 0x80));
        n >>= 7;
        ++written;
    }
    out.push_back(static_cast<uint8_t>(n));
    return written;
}

namespace {

void CheckUtf8(std::string_view value) {
    std::size_t pos = 0;
    while (pos < value.size()) {
        std::size_t start = pos;
        char32_t c = TextCase::Next(value, pos);
        // A character written in more bytes than it needs is refused: C0 80 would decode to 0 from
        // two bytes.
        bool overlong = (pos - start == 2 && c < 0x80) || (pos - start == 3 && c < 0x800) ||
                        (pos - start == 4 && c < 0x10000);
        if (c == TextCase::INVALID || overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            throw std::invalid_argument("Text is not valid UTF-8 at byte " + std::to_string(start));
        }
    }
}

}  // namespace

// Checking first leaves the buffer unchanged when the text is invalid. The prefix counts bytes,
// not characters, so a single two-byte letter writes 02 and its bytes and returns 3.
int Extensions::WriteString(std::vector<uint8_t>& out, std::string_view value) {
    CheckUtf8(value);
    int prefix = Write7BitEncodedInt(out, static_cast<int>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
    return prefix + static_cast<int>(value.size());
}

}  // namespace game
