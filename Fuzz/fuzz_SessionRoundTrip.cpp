    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
W    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
b    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
x    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
#    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
I    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
#    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
V    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
A    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
/    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
#    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
<    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
A    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
>    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
#    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
<    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
>    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
x    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
L    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
L    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
V    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
M    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
T    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
O    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
I    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
8    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
*    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
{    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
A    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
x    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
<    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
*    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
>    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
x    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
!    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
0    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
-    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
>    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
A    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
!    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
|    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
|    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
!    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
|    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
|    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
!    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
x    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
%    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
U    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
H    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
h    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
v    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
S    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
D    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
&    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
b    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
%    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
%    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
P    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
b    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
q    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
P    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
b    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
U    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
H    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
l    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
B    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
k    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
U    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
H    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
y    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
U    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
H    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
*    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
*    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
m    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
-    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
>    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
o    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
!    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
p    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
f    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
d    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
%    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
g    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
a    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
:    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
%    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
\    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
"    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
,    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
.    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
c    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
s    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
F    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
U    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
Z    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
_    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
H    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
E    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
C    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
K    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
(    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
=    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
w    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
i    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
)    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
e    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
t    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
u    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
r    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
n    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
     // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
0    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
;    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
}    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);

    // The text itself settles after one round: only the sign of a zero ("-0" reads as 0) may
    // change in the first.
    const std::string rewritten = second.document->encode();
    const SessionDocument::Decoding third = SessionDocument::decode(QByteArray::fromStdString(rewritten));
    FUZZ_CHECK(third.document.has_value());
    const std::string settled = third.document->encode();
    if (settled != rewritten)
        std::fprintf(stderr, "written again:\n%s\nand again:\n%s\n", rewritten.c_str(), settled.c_str());
    FUZZ_CHECK(settled == rewritten);
