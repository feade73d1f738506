#include "edoc/testing/ValidacaoTotaisNFe.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace zorda::edoc::testing {

namespace {

// Decimals of four places as integers: the TX2 values carry at most four (quantities, ad-rem rates).
constexpr qint64 kEscala = 10000;

std::optional<qint64> decimal(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty() || t.size() > 20) return std::nullopt;
  int i = 0;
  const bool negativo = t.at(0) == u'-';
  if (negativo) ++i;
  qint64 inteiro = 0, fracao = 0;
  int casas = 0, digitos = 0, inteiros = 0;
  bool ponto = false;
  for (; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == u'.' && !ponto) {
      ponto = true;
      continue;
    }
    if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
    const int d = c.unicode() - u'0';
    ++digitos;
    if (ponto) {
      if (++casas > 4) return std::nullopt;
      fracao = fracao * 10 + d;
    } else {
      // No amount or quantity of the layout has more than 13 integer digits (13v2, 11v4).
      if (++inteiros > 13) return std::nullopt;
      inteiro = inteiro * 10 + d;
    }
  }
  if (digitos == 0) return std::nullopt;
  for (; casas < 4; ++casas) fracao *= 10;
  const qint64 v = inteiro * kEscala + fracao;
  return negativo ? -v : v;
}

QString textoValor(qint64 v) {
  const qint64 centavos = v / 100;  // the values shown are amounts already rounded to the cent
  return QStringLiteral("%1%2.%3")
      .arg(centavos < 0 ? QStringLiteral("-") : QString())
      .arg(qAbs(centavos) / 100)
      .arg(qAbs(centavos) % 100, 2, 10, QLatin1Char('0'));
}

// a x b / 100 (a rate in percent), rounded half away from zero to the cent, on the four-place scale.
qint64 aplicar(qint64 a, qint64 percentual) {
  const __int128 produto = static_cast<__int128>(a) * percentual;  // scale 10^8 x 100 (the percent)
  const __int128 unidade = static_cast<__int128>(kEscala) * 100 * 100;  // to cents on the 10^4 scale
  const __int128 meio = unidade / 2;
  const __int128 centavos = produto >= 0 ? (produto + meio) / unidade : -((-produto + meio) / unidade);
  return static_cast<qint64>(centavos) * 100;
}

struct Documento {
  QString versao;
  QHash<QString, QString> cabecalho;      // names in lower case
  QList<QHash<QString, QString>> itens;  // names in lower case
};

Documento ler(const QStringList& linhas) {
  Documento d;
  int parteCabecalho = 0;  // depth of the header's parts and billing blocks, not totals
  bool item = false;
  for (const QString& l : linhas) {
    if (l == QLatin1String("INCLUIRITEM")) {
      item = true;
      d.itens.append(QHash<QString, QString>());
      continue;
    }
    if (l == QLatin1String("SALVARITEM")) {
      item = false;
      continue;
    }
    if (!item) {
      if (l.startsWith(QLatin1String("INCLUIRPARTE=")) || l == QLatin1String("INCLUIRCOBRANCA")) {
        ++parteCabecalho;
        continue;
      }
      if (l.startsWith(QLatin1String("SALVARPARTE=")) || l == QLatin1String("SALVARCOBRANCA")) {
        --parteCabecalho;
        continue;
      }
    }
    const int igual = int(l.indexOf(u'='));
    if (igual <= 0) continue;
    const QString nome = l.left(igual).toLower();
    if (item) {
      if (!d.itens.last().contains(nome)) d.itens.last().insert(nome, l.mid(igual + 1));
    } else if (parteCabecalho == 0 && !d.cabecalho.contains(nome)) {
      d.cabecalho.insert(nome, l.mid(igual + 1));
    }
  }
  d.versao = d.cabecalho.value(QStringLiteral("versao_a02"));
  return d;
}

RejeicaoNFe schema() { return {225, QStringLiteral("Rejeição: Falha no Schema XML da NFe")}; }

struct Soma {
  const char* total;
  std::initializer_list<const char*> itens;
  int codigo;
  const char* motivo;
  bool soComTot = false;  // only the items that make up the note's value (indTot 1)
};

// The totals of the ICMSTot group against the sums of the items' fields, in the order of the group.
const Soma kSomas[] = {
    {"vBC_W03", {"vBC_N15"}, 531, "Rejeição: Total da BC ICMS difere do somatório dos itens"},
    {"vICMS_W04", {"vICMS_N17"}, 532, "Rejeição: Total do ICMS difere do somatório dos itens"},
    {"vICMSDeson_W04a", {"vICMSDeson_N28a", "vICMSDeson_N27a"}, 795,
     "Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
    {"vFCPUFDest_W04c", {"vFCPUFDest_NA13"}, 798,
     "Rejeição: Valor total do ICMS relativo Fundo de Combate à Pobreza (FCP) da UF de destino difere do somatório do "
     "valor dos itens"},
    {"vICMSUFDest_W04e", {"vICMSUFDest_NA15"}, 799,
     "Rejeição: Valor total do ICMS Interestadual da UF de destino difere do somatório dos itens"},
    {"vICMSUFRemet_W04g", {"vICMSUFRemet_NA17"}, 800,
     "Rejeição: Valor total do ICMS Interestadual da UF do remetente difere do somatório dos itens"},
    {"vFCP_W04h", {"vFCP_N17c"}, 861, "Rejeição: Total do FCP difere do somatório dos itens"},
    {"vBCST_W05", {"vBCST_N21"}, 533, "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
    {"vST_W06", {"vICMSST_N23"}, 534, "Rejeição: Total do ICMS-ST difere do somatório dos itens"},
    {"vFCPST_W06a", {"vFCPST_N23d"}, 862, "Rejeição: Total do FCP ST difere do somatório dos itens"},
    {"vFCPSTRet_W06b", {"vFCPSTRet_N27d"}, 859,
     "Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens"},
    {"qBCMono_W06b1", {"qBCMono_N37a"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"vICMSMono_W06c", {"vICMSMono_N39"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"qBCMonoReten_W06c1", {"qBCMonoReten_N39a"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"vICMSMonoReten_W06d", {"vICMSMonoReten_N41"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"qBCMonoRet_W06d1", {"qBCMonoRet_N43a"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"vICMSMonoRet_W06e", {"vICMSMonoRet_N45"}, 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
    {"vProd_W07", {"vProd_I11"}, 564, "Rejeição: Total do Produto / Serviço difere do somatório dos itens", true},
    {"vFrete_W08", {"vFrete_I15"}, 535, "Rejeição: Total do Frete difere do somatório dos itens"},
    {"vSeg_W09", {"vSeg_I16"}, 536, "Rejeição: Total do Seguro difere do somatório dos itens"},
    {"vDesc_W10", {"vDesc_I17"}, 537, "Rejeição: Total do Desconto difere do somatório dos itens"},
    {"vII_W11", {"vII_P04"}, 601, "Rejeição: Total do II difere do somatório dos itens"},
    {"vIPI_W12", {"vIPI_O14"}, 538, "Rejeição: Total do IPI difere do somatório dos itens"},
    {"vPIS_W13", {"vPIS_Q09"}, 602, "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
    {"vCOFINS_W14", {"vcofins_S11"}, 603, "Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
    {"vOutro_W15", {"vOutro_I17a"}, 604, "Rejeição: Total do vOutro difere do somatório dos itens"},
};

QString nome(const char* n) { return QString::fromLatin1(n).toLower(); }

// The states of the South and Southeast (Espírito Santo excepted): from them to the other states the
// interstate rate is 7 %.
bool sulSudeste(const QString& uf) {
  static const QSet<QString> estados{QStringLiteral("PR"), QStringLiteral("SC"), QStringLiteral("RS"),
                                     QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("MG")};
  return estados.contains(uf.toUpper());
}

}  // namespace

std::optional<RejeicaoNFe> validarTotaisNFe(const QStringList& documento) {
  const Documento d = ler(documento);
  const bool leiaute3 = d.versao.startsWith(u'3');
  // A field's value: absent is 0; a value that is not a decimal breaks the schema.
  bool invalido = false;
  auto valor = [&invalido](const QHash<QString, QString>& campos, const QString& n) -> qint64 {
    const auto it = campos.constFind(n);
    if (it == campos.constEnd()) return 0;
    const auto v = decimal(it.value());
    if (!v) {
      invalido = true;
      return 0;
    }
    return *v;
  };
  // Sums in 128 bits: 990 items of the largest amount do not fit in 64.
  auto somaItens = [&](std::initializer_list<const char*> campos, bool soComTot) {
    __int128 s = 0;
    for (const auto& i : d.itens) {
      if (soComTot && i.value(QStringLiteral("indtot_i17b"), QStringLiteral("1")) != QLatin1String("1")) continue;
      for (const char* c : campos) s += valor(i, nome(c));
    }
    return s;
  };
  // A total as the note states it, or the items' sum where the layout (3.10) has no such field.
  auto total = [&](const char* campo, std::initializer_list<const char*> itens) -> __int128 {
    const QString n = nome(campo);
    if (!d.cabecalho.contains(n) && leiaute3) return somaItens(itens, false);
    return valor(d.cabecalho, n);
  };

  for (const Soma& s : kSomas) {
    const QString n = nome(s.total);
    if (!d.cabecalho.contains(n) && leiaute3) continue;  // not a field of that layout
    const qint64 declarado = valor(d.cabecalho, n);
    const __int128 itens = somaItens(s.itens, s.soComTot);
    if (invalido) return schema();
    if (declarado != itens) return RejeicaoNFe{s.codigo, QString::fromUtf8(s.motivo)};
  }

  // The note's value: products less discounts and the desoneration deducted, plus ST, FCP-ST, freight,
  // insurance, other expenses, import tax and IPI. A note that does not deduct its desonerated ICMS is
  // accepted too.
  {
    const __int128 componentes = total("vProd_W07", {"vProd_I11"}) - total("vDesc_W10", {"vDesc_I17"}) +
                               total("vST_W06", {"vICMSST_N23"}) + total("vFCPST_W06a", {"vFCPST_N23d"}) +
                               total("vFrete_W08", {"vFrete_I15"}) + total("vSeg_W09", {"vSeg_I16"}) +
                               total("vOutro_W15", {"vOutro_I17a"}) + total("vII_W11", {"vII_P04"}) +
                               total("vIPI_W12", {"vIPI_O14"}) + total("vIPIDevol_W12a", {"vIPIDevol_UA04"});
    __int128 deduzido = 0;
    for (const auto& i : d.itens)
      if (i.value(QStringLiteral("inddeduzdeson_n28b")) == QLatin1String("1"))
        deduzido += valor(i, QStringLiteral("vicmsdeson_n28a")) + valor(i, QStringLiteral("vicmsdeson_n27a"));
    const qint64 desonerado = valor(d.cabecalho, QStringLiteral("vicmsdeson_w04a"));
    const qint64 vNF = valor(d.cabecalho, QStringLiteral("vnf_w16"));
    if (invalido) return schema();
    if (vNF != componentes - deduzido && vNF != componentes - desonerado && vNF != componentes)
      return RejeicaoNFe{610, QStringLiteral("Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.")};
  }

  // The interstate DIFAL group of each item.
  const QString ufOrigem = d.cabecalho.value(QStringLiteral("uf_c12")).trimmed();
  const QString ufDestino = d.cabecalho.value(QStringLiteral("uf_e12")).trimmed();
  for (int n = 0; n < d.itens.size(); ++n) {
    const auto& i = d.itens.at(n);
    if (!i.contains(QStringLiteral("vbcufdest_na03"))) continue;
    const QString item = QStringLiteral(" [nItem:%1]").arg(i.value(QStringLiteral("nitem_h02"), QString::number(n + 1)));
    const qint64 pInter = valor(i, QStringLiteral("picmsinter_na09"));
    const qint64 pDestino = valor(i, QStringLiteral("picmsufdest_na07"));
    const qint64 pPartilha = valor(i, QStringLiteral("picmsinterpart_na11"));
    const qint64 baseDestino = valor(i, QStringLiteral("vbcufdest_na03"));
    const qint64 baseOrigem = valor(i, QStringLiteral("vbc_n15"));
    const qint64 informado = valor(i, QStringLiteral("vicmsufdest_na15"));
    if (invalido) return schema();
    // The interstate rate is one of the three the Senate set.
    if (pInter != 4 * kEscala && pInter != 7 * kEscala && pInter != 12 * kEscala) return schema();
    // 4 % for imported goods (origins 1, 2, 3 and 8), 7 % or 12 % for the others.
    static const QSet<QString> importadas{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8")};
    const bool importada = importadas.contains(i.value(QStringLiteral("orig_n11"), QStringLiteral("0")).trimmed());
    if (importada != (pInter == 4 * kEscala))
      return RejeicaoNFe{697, QStringLiteral("Rejeição: Alíquota interestadual do ICMS com origem diferente do previsto") + item};
    if (!importada && !ufOrigem.isEmpty() && !ufDestino.isEmpty()) {
      const qint64 previsto = (sulSudeste(ufOrigem) && !sulSudeste(ufDestino) ? 7 : 12) * kEscala;
      if (pInter != previsto)
        return RejeicaoNFe{698, QStringLiteral("Rejeição: Alíquota interestadual do ICMS incompatível com as UF envolvidas na "
                                               "operação") +
                                    item};
    }
    // The destination's share: (destination base x internal rate - own base x interstate rate) x the
    // destination's part; the interstate rate is the one the item's own ICMS was levied at.
    const auto difal = [&](qint64 aliquota) {
      const qint64 diferenca = aplicar(baseDestino, pDestino) - aplicar(baseOrigem, aliquota);
      return aplicar(diferenca, pPartilha);
    };
    const auto calculado = difal(pInter);
    const bool temProprio = i.contains(QStringLiteral("picms_n16"));
    const qint64 pProprio = temProprio ? valor(i, QStringLiteral("picms_n16")) : pInter;
    const auto calculadoProprio = difal(pProprio);
    for (const qint64 c : {calculado, calculadoProprio})
      if (qAbs(informado - c) > 100)
        return RejeicaoNFe{815, QStringLiteral("Rejeição: Valor do ICMS Interestadual para UF de Destino difere do calculado") +
                                    item + QStringLiteral(" (Valor Informado: %1, Valor Calculado: %2)")
                                               .arg(textoValor(informado), textoValor(c))};
  }
  return std::nullopt;
}

}  // namespace zorda::edoc::testing
