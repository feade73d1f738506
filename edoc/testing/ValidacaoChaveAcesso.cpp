#include "edoc/testing/ValidacaoChaveAcesso.h"

#include "framework/rotinas/ChaveAcesso.h"

#include <QRegularExpression>

namespace zorda::edoc::testing {

namespace {

// The TX2 names of the fields that make the key, by document (the NF-e gives its issue date in
// dhEmi from layout 3.10 on and in dEmi before; its issuer is a CNPJ or a CPF).
struct NomesCampos {
  const char* cUF;
  QStringList emissao;
  QStringList emitente;
  const char* modelo;
  const char* serie;
  const char* numero;
  const char* tpEmis;
  const char* codigo;
  const char* digito;
};

const NomesCampos& nomes(DocumentoFiscal tipo) {
  static const NomesCampos nfe{"cUF_B02", {"dhEmi_B09", "dEmi_B09"}, {"CNPJ_C02", "CPF_C02a"}, "mod_B06", "serie_B07",
                               "nNF_B08", "tpEmis_B22", "cNF_B03", "cDV_B23"};
  static const NomesCampos cte{"cUF_5", {"dhEmi_13"}, {"cnpj_95"}, "mod_10", "serie_11",
                               "nCT_12", "tpEmis_15", "cCT_6", "cDV_16"};
  static const NomesCampos mdfe{"cUF_5", {"dhEmi_14"}, {"CNPJ_26", "CPF_26a"}, "mod_8", "serie_9",
                                "nMDF_10", "tpEmis_15", "cMDF_11", "cDV_12"};
  return tipo == DocumentoFiscal::NFe ? nfe : tipo == DocumentoFiscal::CTe ? cte : mdfe;
}

bool soDigitos(const QString& s) {
  static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
  return digitos.match(s).hasMatch();
}

// A numeric field at its width in the key; empty when it is not a number that fits.
QString naLargura(const QString& valor, int largura) {
  const QString v = valor.trimmed();
  if (!soDigitos(v))
    return QString();
  QString semZeros = v;
  while (semZeros.size() > 1 && semZeros.startsWith(u'0'))
    semZeros.remove(0, 1);
  return semZeros.size() > largura ? QString() : semZeros.rightJustified(largura, u'0');
}

// "YYYY-MM-DD..." as AAMM.
QString aamm(const QString& data) {
  static const QRegularExpression iso(QStringLiteral("^\\s*[0-9]{2}([0-9]{2})-([0-9]{2})-[0-9]{2}"));
  const auto m = iso.match(data);
  return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

}  // namespace

std::optional<RecusaAutoridade> validarChaveAcesso(DocumentoFiscal tipo, const QString& chave,
                                                   const QHash<QString, QString>& campos) {
  QHash<QString, QString> porNome;
  for (auto it = campos.cbegin(); it != campos.cend(); ++it)
    porNome.insert(it.key().toLower(), it.value());
  const auto campo = [&](const char* nome) { return porNome.value(QString::fromLatin1(nome).toLower()); };
  const auto primeiro = [&](const QStringList& lista) {
    for (const QString& n : lista)
      if (!porNome.value(n.toLower()).trimmed().isEmpty())
        return porNome.value(n.toLower());
    return QString();
  };

  // The Id's pattern is the schema's: the literal and 44 digits.
  if (chave.size() != 44 || !soDigitos(chave))
    return RecusaAutoridade{QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML")};
  if (!rotinas::ChaveAcessoValida(chave))
    return RecusaAutoridade{QStringLiteral("253"), QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida")};

  // Each field must be the key's own at its place; a text without one of them fails the schema, as
  // every one of them is required there.
  const NomesCampos& n = nomes(tipo);
  const zorda::rotinas::PartesChaveAcesso p = zorda::rotinas::PartesChave(chave);
  struct Parte {
    QString texto;
    int largura;
    QString daChave;
    bool data;
  } partes[] = {
      {campo(n.cUF), 2, p.cUF, false},           {primeiro(n.emissao), 4, p.aamm, true},
      {primeiro(n.emitente), 14, p.cnpj, false}, {campo(n.modelo), 2, p.modelo, false},
      {campo(n.serie), 3, p.serie, false},       {campo(n.numero), 9, p.numero, false},
      {campo(n.tpEmis), 1, p.tpEmis, false},     {campo(n.codigo), 8, p.codigo, false},
      {campo(n.digito), 1, p.digito, false},
  };
  for (const Parte& parte : partes) {
    if (parte.texto.trimmed().isEmpty())
      return RecusaAutoridade{QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML")};
    const QString noTexto = parte.data ? aamm(parte.texto) : naLargura(parte.texto, parte.largura);
    if (noTexto != parte.daChave) {
      if (tipo == DocumentoFiscal::NFe)
        return RecusaAutoridade{QStringLiteral("502"), QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                                      "concatenação dos campos correspondentes")};
      return RecusaAutoridade{QStringLiteral("227"), QStringLiteral("Rejeição: Erro na composição do Campo ID")};
    }
  }
  return std::nullopt;
}

}  // namespace zorda::edoc::testing
