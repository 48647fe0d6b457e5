// Without Windows, no file is a compound file.
#include "markup/streams/compound_streams.h"

BlockSource OpenCompoundStream(const EString& /*path*/, const EString& /*name*/) { return nullptr; }
bool SaveIntoCompoundFile(const EString& /*path*/, EDocument& /*document*/) { return false; }
