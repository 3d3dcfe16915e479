#pragma once

#include <map>
#include <string>

namespace PlatformMIDI {

// How the process shows in a patchbay (jack_lsp, aconnect -l). A real system maps every layer
// client of one system onto one client of its own, named `clientName` (empty: the first layer
// client's name), and shows each layer port under the name `portNames` gives it, else under its
// own.
struct PatchbayNames {
    std::string clientName;
    std::map<std::string, std::string> portNames; // layer port name -> shown name

    const std::string& shownPortName(const std::string& layerName) const
    {
        auto it = portNames.find(layerName);
        return it == portNames.end() ? layerName : it->second;
    }
};

} // namespace PlatformMIDI
