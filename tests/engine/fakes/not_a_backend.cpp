// A shared object that is no graphics back-end: it exports nothing the
// engine asks for.
extern "C" __attribute__((visibility("default"))) int NotABackEnd_Answer() { return 42; }
