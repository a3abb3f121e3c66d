#pragma once
// A dialog service for tests: records every message and answers Yes/No questions
// from a queue (Yes when the queue is empty).

#include "platform/DialogService.h"

#include <QStringList>

#include <deque>

namespace velkora::testsupport {

class DialogRecorder : public platform::DialogService {
public:
    struct Shown {
        platform::DialogKind kind;
        QString text;
        platform::DialogButtons buttons;
    };

    platform::DialogAnswer show(platform::DialogKind kind, const QString &text,
                                platform::DialogButtons buttons) override
    {
        shown.push_back({kind, text, buttons});
        if (buttons == platform::DialogButtons::Ok)
            return platform::DialogAnswer::Ok;
        if (answers.empty())
            return platform::DialogAnswer::Yes;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Shown &s : shown)
            all << s.text;
        return all;
    }

    std::deque<platform::DialogAnswer> answers;
    std::vector<Shown> shown;
};

} // namespace velkora::testsupport
