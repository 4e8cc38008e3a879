// A device catalogue changed (an editor added, changed or deleted a record, an update replaced the
// files): the set builder's lists of devices are behind the catalogues until it lists them again.
#pragma once

class CVindargast2;

namespace catalogue_change {

// A device catalogue changed.
void Changed(CVindargast2& design);

// The set builder listed the devices as the catalogues hold them now.
void Listed(CVindargast2& design);

// Whether the set builder lists the devices again at its next showing.
bool ListsBehind(const CVindargast2& design);

}  // namespace catalogue_change
