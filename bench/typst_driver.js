// A warm Typst compiler for bench_pdf: made once, then each line "SOURCE.typ OUT.pdf" on
// standard input is compiled to a PDF and answered with "ok" (or "error: ...") on standard output.
// Needs the npm package @myriaddreamin/typst-ts-node-compiler, which
// scripts/install-typst.sh fetches into the build folder (NODE_PATH points there).
const fs = require("fs");
const readline = require("readline");
const { NodeCompiler } = require("@myriaddreamin/typst-ts-node-compiler");

const compiler = NodeCompiler.create({ fontArgs: [{ fontPaths: ["/usr/share/fonts"] }] });
const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => {
  const [source, out] = line.split("\t");
  try {
    fs.writeFileSync(out, compiler.pdf({ mainFileContent: fs.readFileSync(source, "utf8") }));
    process.stdout.write("ok\n");
  } catch (error) {
    process.stdout.write("error: " + String(error).replace(/\n/g, " ") + "\n");
  }
});
