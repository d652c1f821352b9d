// A file named fbclient.dll that is no Firebird client: its entry point gives nothing.
extern "C" __declspec(dllexport) void* fb_get_master_interface() { return nullptr; }
