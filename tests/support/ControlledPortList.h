// A port list the test controls: it says the list changed whenever the test plugs or pulls.
#pragma once

#include "PortListSource.h"

#include <algorithm>

namespace vantrel::test {

class ControlledPortList : public serial::PortListSource {
public:
    QStringList present;
    int scans = 0;

    QList<serial::PortEntry> scan() override {
        ++scans;
        QList<serial::PortEntry> ports;
        for (const QString& name : present)
            ports.append({name, false});
        std::sort(ports.begin(), ports.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        return ports;
    }
    void plug(const QString& name) {
        present.append(name);
        emit mayHaveChanged();
    }
    void pull(const QString& name) {
        present.removeAll(name);
        emit mayHaveChanged();
    }
};

} // namespace vantrel::test
