// JSON Resume output checked against the published schemas (the npm packages
// @jsonresume/schema and resume-schema@1.0.1 that the test command installs) with Debian's
// python3-jsonschema.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// The installed schema of an npm package ("@jsonresume/schema"), or "" when it is not there.
inline QString NpmSchemaPath(const QString& sPackage) {
    const QString sFile = QStringLiteral("/npm/node_modules/%1/schema.json").arg(sPackage);
    for (const QString& sPath : {QStringLiteral(QUILLO_BINARY_DIR) + sFile,
                                 QStringLiteral(QUILLO_SOURCE_DIR "/build") + sFile})
        if (QFileInfo(sPath).isFile())
            return sPath;
    return QString();
}

// The current schema file, or "" when it was not installed.
inline QString JsonResumeSchemaPath() {
    const QString sOwn = qEnvironmentVariable("QUILLO_JSON_SCHEMA");
    if (!sOwn.isEmpty() && QFileInfo(sOwn).isFile())
        return sOwn;
    return NpmSchemaPath(QStringLiteral("@jsonresume/schema"));
}

// The schema of the resume-schema 1.0.1 validator, or "" when it was not installed.
inline QString JsonResume101SchemaPath() {
    return NpmSchemaPath(QStringLiteral("resume-schema"));
}

// Why the schema cannot be used here ("" when it can).
inline QString JsonSchemaMissing(const QString& sSchema = JsonResumeSchemaPath()) {
    if (sSchema.isEmpty())
        return QStringLiteral("the JSON Resume schema is not installed (scripts/test.sh installs "
                              "the npm packages @jsonresume/schema and resume-schema@1.0.1 into "
                              "build/npm)");
    QProcess probe;
    probe.start(QStringLiteral("python3"),
                {QStringLiteral("-c"), QStringLiteral("import jsonschema")});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return QStringLiteral("python3-jsonschema is not installed");
    return QString();
}

// "" when the file is valid against the schema, else the validator's complaint.
inline QString JsonSchemaErrors(const QString& sJsonPath,
                                const QString& sSchema = JsonResumeSchemaPath()) {
    static const QString sScript = QStringLiteral(
        "import json, sys, jsonschema\n"
        "schema = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "data = json.load(open(sys.argv[2], encoding='utf-8'))\n"
        "cls = jsonschema.validators.validator_for(schema)\n"
        "errors = [e.message + ' at ' + '/'.join(map(str, e.absolute_path))\n"
        "          for e in cls(schema, format_checker=cls.FORMAT_CHECKER).iter_errors(data)]\n"
        "print('\\n'.join(errors))\n"
        "sys.exit(1 if errors else 0)\n");
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), sScript, sSchema, sJsonPath});
    if (!process.waitForFinished(60000))
        return QStringLiteral("the validator did not finish");
    if (process.exitCode() == 0)
        return QString();
    const QString sOut =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return sOut.isEmpty() ? QStringLiteral("the validator failed") : sOut;
}

inline QString JsonSchemaErrorsOf(const QByteArray& json,
                                  const QString& sSchema = JsonResumeSchemaPath()) {
    QTemporaryFile file;
    if (!file.open() || file.write(json) != json.size() || !file.flush())
        return QStringLiteral("the JSON could not be written for the check");
    return JsonSchemaErrors(file.fileName(), sSchema);
}
