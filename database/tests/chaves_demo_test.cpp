// The access keys the demo plant stores: every 44-digit value of a key column passes its modulus-11
// check digit, and the keys of the plant's own documents are made of the documents' fields. So do
// the plant's other numbers with check digits: every CNPJ and CPF, every boleto's bar code and
// digitable line, and the collection codes of utilities and taxes.
#include "database/database.h"
#include "database/docnumbers.h"
#include "database/tests/testdb.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/engine/engine.h"

#include <QRegularExpression>

using zorda::database::testing::SchemaTest;

namespace {

using ChavesDemoTest = SchemaTest;

QString texto(const ora::Value& v) { return v.isNull() ? QString() : v.asText(); }

// The distinct values, with "OWNER.TABLE|COLUMN", of the demo's tables' text columns whose name
// matches the condition.
QList<QPair<QString, QString>> valoresDasColunas(ora::Session& c, const QString& condicao) {
  QStringList tabelas;
  auto t = c.prepare(QStringLiteral("SELECT OWNER || '.' || TABLE_NAME FROM ALL_TABLES WHERE OWNER LIKE 'ZORDA%'"));
  t->execute();
  while (t->next())
    tabelas << texto(t->value(0));
  t->reset();
  auto colunas = c.prepare(QStringLiteral("SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM ALL_TAB_COLUMNS"
                                          " WHERE OWNER LIKE 'ZORDA%' AND DATA_TYPE LIKE '%CHAR%' AND (%1)")
                               .arg(condicao));
  colunas->execute();
  QStringList lista;
  while (colunas->next()) {
    const QString tabela = texto(colunas->value(0)) + u'.' + texto(colunas->value(1));
    if (tabelas.contains(tabela))
      lista << tabela + u'|' + texto(colunas->value(2));
  }
  colunas->reset();
  QList<QPair<QString, QString>> valores;
  for (const QString& l : lista) {
    const QString tabela = l.section(u'|', 0, 0), coluna = l.section(u'|', 1, 1);
    auto st = c.prepare(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL").arg(coluna, tabela));
    st->execute();
    while (st->next())
      valores << qMakePair(l, texto(st->value(0)));
  }
  return valores;
}

// The FEBRABAN rules: a bank's bar code has its general digit (position 5, modulus 11) and its
// digitable line the modulus-10 digits of its three fields and the bar code's general digit at 33;
// a collection code (first digit 8) has its general digit at 4, modulus 10 or 11 by its third
// digit, and its 48-digit line one such digit per block of 11.
bool digitoArrecadacao(const QString& digitos, QChar digito, QChar referencia) {
  const int modulo = referencia == u'6' || referencia == u'7' ? 10 : 11;
  return zorda::rotinas::CalculaModulo10(digitos, modulo) == digito.digitValue();
}
QString boletoInvalido(const QString& d) {
  if (d.size() == 44 && d.at(0) != u'8')
    return zorda::rotinas::ValidaCodigoBarras(d) ? QString() : QStringLiteral("general digit");
  if (d.size() == 47) {
    if (!zorda::rotinas::ValidaLinhaDigitavel(d))
      return QStringLiteral("field digits");
    const QString barra = d.left(4) + d.at(32) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
    return zorda::rotinas::ValidaCodigoBarras(barra) ? QString() : QStringLiteral("general digit");
  }
  if (d.size() == 44 && d.at(0) == u'8')
    return digitoArrecadacao(d.left(3) + d.mid(4), d.at(3), d.at(2)) ? QString() : QStringLiteral("general digit");
  if (d.size() == 48 && d.at(0) == u'8') {
    QString barra;
    for (int b = 0; b < 4; ++b) {
      if (!digitoArrecadacao(d.mid(12 * b, 11), d.at(12 * b + 11), d.at(2)))
        return QStringLiteral("block %1 digit").arg(b + 1);
      barra += d.mid(12 * b, 11);
    }
    return digitoArrecadacao(barra.left(3) + barra.mid(4), barra.at(3), barra.at(2)) ? QString() : QStringLiteral("general digit");
  }
  return QStringLiteral("not a boleto code");
}

// Every 44-digit value of a key column of the loaded plant passes its check digit.
void cadaChavePassaSeuDigito(ora::Session& s) {
  // The columns that hold keys: their name says so (CHAVE_ACESSO, CHAVE_ACESSO_NFE, CTE_CHAVE_ACESSO,
  // CHAVE_ACESSO_SUBSTITUIDO, ... and the received documents' CHAVE).
  QStringList tabelasDoBanco;
  auto t = s.prepare(QStringLiteral("SELECT OWNER || '.' || TABLE_NAME FROM ALL_TABLES WHERE OWNER LIKE 'ZORDA%'"));
  t->execute();
  while (t->next())
    tabelasDoBanco << texto(t->value(0));
  t->reset();
  auto colunas = s.prepare(QStringLiteral(
      "SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM ALL_TAB_COLUMNS"
      " WHERE OWNER LIKE 'ZORDA%' AND COLUMN_NAME LIKE '%CHAVE%' AND DATA_TYPE LIKE '%CHAR%'"));
  colunas->execute();
  QStringList lista;
  while (colunas->next()) {
    const QString tabela = texto(colunas->value(0)) + u'.' + texto(colunas->value(1));
    if (tabelasDoBanco.contains(tabela))
      lista << tabela + u'|' + texto(colunas->value(2));
  }
  colunas->reset();
  static const QRegularExpression digitos44(QStringLiteral("^[0-9]{44}$"));
  int chaves = 0;
  QStringList tabelas;
  for (const QString& c : lista) {
    const QString tabela = c.section(u'|', 0, 0), coluna = c.section(u'|', 1, 1);
    auto st = s.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE LENGTH(%1) = 44").arg(coluna, tabela));
    st->execute();
    while (st->next()) {
      const QString v = texto(st->value(0));
      if (!digitos44.match(v).hasMatch())
        continue;
      ++chaves;
      if (!tabelas.contains(tabela))
        tabelas << tabela;
      EXPECT_TRUE(zorda::rotinas::ChaveAcessoValida(v)) << c.toStdString() << ' ' << v.toStdString();
    }
  }
  EXPECT_GE(chaves, 40);
  for (const char* t : {"ZORDA_NFE.NOTA_FISCAL", "ZORDA_FIS.CTE", "ZORDA_FIS.MDFE", "ZORDA_MAT.NOTA_ENTRADA", "ZORDA_PDV.CUPOM"})
    EXPECT_TRUE(tabelas.contains(QLatin1String(t))) << t;
}

// Each statement gives a key and what its document says the key holds, position by position ('_'
// where the row does not tell): its date's year and month among them.
void asChavesSaoFeitasDosCampos(ora::Session& s) {
  struct Caso {
    const char* documento;
    const char* sql;
  } casos[] = {
      {"NF-e",
       "SELECT N.CHAVE_ACESSO, NVL(LPAD(TO_CHAR(ZORDA.CODIGO_UF_IBGE(E.UF)), 2, '0'), '__') || TO_CHAR(N.DATA_EMISSAO, 'YYMM')"
       " || LPAD(ZORDA.SO_NUMERO(E.CGC), 14, '0') || LPAD(N.MODELO, 2, '0') || LPAD(NVL(ZORDA.SO_NUMERO(N.SERIE), '0'), 3, '0')"
       " || LPAD(TO_CHAR(N.NUMERO_DOCUMENTO), 9, '0') || TO_CHAR(N.FORMA_EMISSAO)"
       " || NVL(LPAD(N.CODIGO_NUMERICO, 8, '0'), 'no code ') || '_'"
       " FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.CHAVE_ACESSO IS NOT NULL"},
      {"CT-e",
       "SELECT V.CHAVE_ACESSO, NVL(LPAD(TO_CHAR(ZORDA.CODIGO_UF_IBGE(V.EMI_UF)), 2, '0'), '__') || TO_CHAR(V.DATA_EMISSAO, 'YYMM')"
       " || NVL(LPAD(V.EMI_CNPJ, 14, '0'), '______________') || LPAD(V.MODELO_DOCUMENTO_FISCAL, 2, '0') || LPAD(V.SERIE, 3, '0')"
       " || LPAD(TO_CHAR(V.NUMERO_DOCUMENTO), 9, '0') || TO_CHAR(V.FORMA_EMISSAO)"
       " || NVL(LPAD(V.CODIGO_NUMERICO, 8, '0'), 'no code ') || '_'"
       " FROM ZORDA_FIS.V_CTE V WHERE V.CHAVE_ACESSO IS NOT NULL"},
      {"MDF-e",
       "SELECT M.CHAVE_ACESSO, LPAD(TO_CHAR(M.EMITENTE_UF_CODIGO_IBGE), 2, '0') || TO_CHAR(M.DATA_EMISSAO, 'YYMM')"
       " || LPAD(M.EMITENTE_CNPJ, 14, '0') || LPAD(M.MODELO_CODIGO_DOCUMENTO, 2, '0') || LPAD(M.SERIE, 3, '0')"
       " || LPAD(TO_CHAR(M.NUMERO_MDFE), 9, '0') || TO_CHAR(M.FORMA_EMISSAO) || LPAD(TO_CHAR(M.ID_MDFE), 8, '0')"
       " || TO_CHAR(M.CHAVE_ACESSO_DIGITO) FROM ZORDA_FIS.MDFE M WHERE M.CHAVE_ACESSO IS NOT NULL"},
      {"NF-e received",
       "SELECT N.CHAVE_ACESSO_NFE, '__' || TO_CHAR(N.DATA_EMISSAO, 'YYMM')"
       " || NVL(LPAD(ZORDA.SO_NUMERO(F.CGC), 14, '0'), '______________') || LPAD(TO_CHAR(N.ID_MODELO_DOCUMENTO_EFD), 2, '0')"
       " || LPAD(NVL(ZORDA.SO_NUMERO(N.SERIE), '0'), 3, '0') || LPAD(TO_CHAR(N.NOTA_ENTRADA), 9, '0') || '__________'"
       " FROM ZORDA_MAT.NOTA_ENTRADA N LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
       " WHERE N.CHAVE_ACESSO_NFE IS NOT NULL AND N.ID_MODELO_DOCUMENTO_EFD IN (55, 57)"},
      // The received documents: those whose XML is not stored are dated by the day of the load, the
      // others by their XML.
      {"received document",
       "SELECT M.CHAVE, '__' || TO_CHAR(M.DHEMI, 'YYMM') || NVL(LPAD(M.CNPJ_EMITENTE, 14, '0'), '______________') || '__'"
       " || LPAD(TO_CHAR(M.SERIE), 3, '0') || LPAD(TO_CHAR(M.NNF), 9, '0') || '__________'"
       " FROM ZORDA_FIS.MDE_CONSULTARETORNO M WHERE LENGTH(M.CHAVE) = 44"},
      {"freight platform's CT-e",
       "SELECT I.CTE_CHAVE_ACESSO, '__' || TO_CHAR(I.CTE_DATA_EMISSAO, 'YYMM') || '______________57'"
       " || LPAD(TO_CHAR(I.CTE_SERIE), 3, '0') || LPAD(TO_CHAR(I.CTE_NUMERO), 9, '0') || '__________'"
       " FROM ZORDA_VEN.ITEM_MULTICTE I WHERE LENGTH(I.CTE_CHAVE_ACESSO) = 44"
       " UNION ALL SELECT C.CTE_CHAVE_ACESSO, '__' || TO_CHAR(C.CTE_DATA_EMISSAO, 'YYMM') || '______________57'"
       " || LPAD(TO_CHAR(C.CTE_SERIE), 3, '0') || LPAD(TO_CHAR(C.CTE_NUMERO), 9, '0') || '__________'"
       " FROM ZORDA_VEN.MULTICTE_COMPLEMENTAR C WHERE LENGTH(C.CTE_CHAVE_ACESSO) = 44"},
      {"coupon",
       "SELECT C.CHAVE_ACESSO, NVL(LPAD(TO_CHAR(ZORDA.CODIGO_UF_IBGE(E.UF)), 2, '0'), '__') || TO_CHAR(C.DATA_EMISSAO, 'YYMM')"
       " || LPAD(ZORDA.SO_NUMERO(E.CGC), 14, '0') || LPAD(C.CODIGO_MODELO_DOCUMENTO, 2, '0')"
       " || LPAD(CASE WHEN C.TIPO_NOTA = 'NFE' THEN C.SERIE_NFE ELSE C.SERIE END, 3, '0')"
       " || LPAD(TO_CHAR(CASE WHEN C.TIPO_NOTA = 'NFE' THEN C.NUMERO_DOCUMENTO ELSE C.NUMERO_CUPOM END), 9, '0')"
       " || NVL(TO_CHAR(C.TIPO_EMISSAO_NFCE), '_') || LPAD(NVL(C.SENHA_CHAVE_ACESSO, TO_CHAR(C.ID_CUPOM)), 8, '0') || '_'"
       " FROM ZORDA_PDV.CUPOM C, ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND C.CHAVE_ACESSO IS NOT NULL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    auto st = s.prepare(QString::fromUtf8(c.sql));
    st->execute();
    int n = 0;
    while (st->next()) {
      ++n;
      const QString chave = texto(st->value(0)), esperado = texto(st->value(1));
      ASSERT_EQ(esperado.size(), 44) << chave.toStdString() << ' ' << esperado.toStdString();
      bool confere = chave.size() == 44;
      for (int i = 0; confere && i < 44; ++i)
        confere = esperado.at(i) == u'_' || esperado.at(i) == chave.at(i);
      EXPECT_TRUE(confere) << "key " << chave.toStdString() << "\nrow " << esperado.toStdString();
    }
    EXPECT_GT(n, 0);
  }
}

TEST_F(ChavesDemoTest, EveryStoredKeyPassesItsCheckDigit) {
  zorda::database::loadDemoData(*owner_);
  cadaChavePassaSeuDigito(*owner_);
}

TEST_F(ChavesDemoTest, TheKeysOfTheDocumentsAreMadeOfTheirFields) {
  zorda::database::loadDemoData(*owner_);
  asChavesSaoFeitasDosCampos(*owner_);
}

// The plant made on a later month than the one its keys were written in: a key whose year and month
// were fixed while its row's date follows the day of the load would disagree with its document.
TEST_F(ChavesDemoTest, ThePlantMadeOnALaterMonthKeepsItsKeysWithTheirDocuments) {
  db_->clock().pin(ora::makeDateTime(2027, 3, 15, 10, 0, 0));
  zorda::database::loadDemoData(*owner_);
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL")), QStringLiteral("15/03/2027"));
  cadaChavePassaSeuDigito(*owner_);
  asChavesSaoFeitasDosCampos(*owner_);
}

// The plant made in the first minutes of a month: the received documents issued "an hour ago" stay on
// the plant's day, since the queue's page opens on today (they fell on the day before, and the month
// before, between midnight and one o'clock), and their keys follow them.
TEST_F(ChavesDemoTest, ThePlantMadeJustAfterMidnightKeepsTheQueuesDocumentsOnItsDay) {
  db_->clock().pin(ora::makeDateTime(2027, 3, 1, 0, 20, 0));
  zorda::database::loadDemoData(*owner_);
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDE_CONSULTARETORNO"
                                           " WHERE ID_MDECONSULTARETORNO IN (9001, 9002, 9003, 9004, 9008, 9101, 9102)"
                                           " AND TRUNC(DHEMI) = TRUNC(SYSDATE) AND DHEMI <= SYSDATE")),
            QStringLiteral("7"));
  cadaChavePassaSeuDigito(*owner_);
  asChavesSaoFeitasDosCampos(*owner_);
}

// Every CNPJ and CPF the plant stores, in any column named for them (a CPF_CNPJ holds either).
TEST_F(ChavesDemoTest, EveryStoredCnpjAndCpfPassesItsCheckDigits) {
  zorda::database::loadDemoData(*owner_);
  int numeros = 0;
  const auto valores = valoresDasColunas(*owner_, QStringLiteral("COLUMN_NAME LIKE '%CNPJ%' OR COLUMN_NAME LIKE '%CPF%'"
                                                                 " OR COLUMN_NAME LIKE '%CGC%'"));
  for (const auto& [coluna, valor] : valores) {
    QString d = valor;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (d.size() != 11 && d.size() != 14)
      continue;
    ++numeros;
    EXPECT_TRUE(d.size() == 14 ? zorda::database::isValidCnpj(d) : zorda::database::isValidCpf(d))
        << coluna.toStdString() << ' ' << valor.toStdString();
  }
  EXPECT_GE(numeros, 50);
}

// Every boleto bar code and digitable line the plant stores (the billing's slips on the notes, the
// payables' modalities), by the banks' rules; a column may hold several lines joined by " / ".
TEST_F(ChavesDemoTest, EveryStoredBoletoCodePassesItsCheckDigits) {
  zorda::database::loadDemoData(*owner_);
  int codigos = 0;
  const auto valores = valoresDasColunas(*owner_, QStringLiteral("COLUMN_NAME LIKE '%LINHA_DIGITAVEL%'"
                                                                 " OR COLUMN_NAME LIKE '%CODIGO_BARRA_BOLETO%'"));
  for (const auto& [coluna, valor] : valores) {
    for (QString d : valor.split(QStringLiteral(" / "))) {
      d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
      if (d.isEmpty())
        continue;
      ++codigos;
      EXPECT_EQ(boletoInvalido(d), QString()) << coluna.toStdString() << ' ' << d.toStdString();
    }
  }
  EXPECT_GE(codigos, 2);
}

}  // namespace

// The received documents' XML the plant stores are as the authority authorised them: each Goiás
// state registration (IE) of a party passes Goiás's modulus-11 digit, and an NF-e of the homologation
// environment (tpAmb 2) would name its recipient "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR
// FISCAL" (else rejection 598), so the demo's supplier documents are of production.
TEST_F(ChavesDemoTest, TheStoredDocumentsNameTheirPartiesAsTheAuthorityAccepts) {
  zorda::database::loadDemoData(*owner_);
  const auto digitoGoias = [](const QString& ie) {
    int soma = 0;
    for (int i = 0; i < 8; ++i)
      soma += ie.at(i).digitValue() * (9 - i);
    const int resto = soma % 11;
    if (resto == 0)
      return 0;
    if (resto == 1)
      return ie.left(8).toInt() >= 10103105 && ie.left(8).toInt() <= 10119997 ? 1 : 0;
    return 11 - resto;
  };
  static const QRegularExpression parte(
      QStringLiteral("<(emit|dest|rem|exped|receb|toma3|toma4|emitente)>(.*?)</\\1>"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression ie(QStringLiteral("<IE>([0-9]+)</IE>"));
  static const QRegularExpression nomeDestinatario(QStringLiteral("<dest>.*?<xNome>([^<]*)</xNome>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
  auto st = owner_->prepare(QStringLiteral("SELECT CHAVE, ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE"));
  st->execute();
  int inscricoes = 0, notas = 0;
  while (st->next()) {
    const QString chave = texto(st->value(0)), xml = texto(st->value(1));
    SCOPED_TRACE(chave.toStdString());
    for (auto p = parte.globalMatch(xml); p.hasNext();) {
      const auto m = p.next();
      const QString bloco = m.captured(2);
      const auto i = ie.match(bloco);
      if (!i.hasMatch() || !bloco.contains(QStringLiteral("<UF>GO</UF>")))
        continue;
      ++inscricoes;
      const QString n = i.captured(1);
      ASSERT_EQ(n.size(), 9) << m.captured(1).toStdString();
      EXPECT_EQ(n.right(1).toInt(), digitoGoias(n)) << m.captured(1).toStdString() << ' ' << n.toStdString();
    }
    if (xml.contains(QStringLiteral("<mod>55</mod>"))) {
      ++notas;
      if (xml.contains(QStringLiteral("<tpAmb>2</tpAmb>")))
        EXPECT_EQ(nomeDestinatario.match(xml).captured(1),
                  QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    }
  }
  EXPECT_GE(inscricoes, 6);
  EXPECT_GE(notas, 1);
}

// Each item of a stored NF-e whose ICMS is under substitution (CST 10, 30, 60, 70 or 90 with the
// substitute's base; CSOSN 201, 202, 203, 500 or 900 likewise) names the item's CEST, seven digits
// right after its NCM, as the authority requires (else rejection 806, "Operação com ICMS-ST sem
// informação do CEST").
TEST_F(ChavesDemoTest, TheStoredNFeItemsUnderSubstitutionNameTheirCest) {
  zorda::database::loadDemoData(*owner_);
  static const QRegularExpression item(QStringLiteral("<det nItem=\"([0-9]+)\">(.*?)</det>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression substituicao(
      QStringLiteral("<ICMS(10|30|60|70|SN201|SN202|SN203|SN500)>|<ICMS(90|SN900)>.*?<(vBCST|vBCSTRet)>"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression cest(QStringLiteral("<NCM>[0-9]{8}</NCM>(<NVE>[^<]*</NVE>)*<CEST>[0-9]{7}</CEST>"));
  auto st = owner_->prepare(QStringLiteral("SELECT CHAVE, ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE"));
  st->execute();
  int itens = 0;
  while (st->next()) {
    const QString chave = texto(st->value(0)), xml = texto(st->value(1));
    if (!xml.contains(QStringLiteral("<mod>55</mod>")))
      continue;
    for (auto d = item.globalMatch(xml); d.hasNext();) {
      const auto m = d.next();
      if (!substituicao.match(m.captured(2)).hasMatch())
        continue;
      ++itens;
      EXPECT_TRUE(cest.match(m.captured(2)).hasMatch()) << chave.toStdString() << " item " << m.captured(1).toStdString();
    }
  }
  EXPECT_GE(itens, 3);
}
