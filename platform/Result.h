// The one way a step says how it went: ok, or the reason it failed.
#pragma once

#include <QString>
#include <utility>

struct Result {
    bool ok = false;
    QString reason;  // why it failed, in words; "" when ok
    int osError = 0; // errno of the failing system call; 0 when the system gave none

    static Result Done() { return {true, QString(), 0}; }
    static Result Failed(QString sReason, int nOsError = 0) {
        return {false, std::move(sReason), nOsError};
    }
};

// A result that also carries what the step made (meaningful when ok).
template <typename T> struct ResultOf : Result {
    T value{};

    static ResultOf Done(T made) {
        ResultOf result;
        result.ok = true;
        result.value = std::move(made);
        return result;
    }
    static ResultOf Failed(QString sReason, int nOsError = 0) {
        ResultOf result;
        static_cast<Result&>(result) = Result::Failed(std::move(sReason), nOsError);
        return result;
    }
};
