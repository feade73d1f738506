// The prescriptions of agricultural companies on the billed-invoice list: "&Receituário" issues the
// prescriptions of the selected invoices (ZORDA_AGR.PKG_EMISSAO_RECEITUARIO, under an agronomist asked
// once per run) and opens the prescription list on them; `Imprime_Receituario` prints the emissions the
// list hands over, one page each, from the position table below.

#include "billing/invoices/U_Receituarios.h"
#include "billing/invoices/U_Receituarios_sql.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"

#include <QRegularExpression>

namespace zorda::billing {

namespace {

namespace sql = sql_receituario;

using zorda::printing::TTipoFonte;

enum class Alinha { Nenhum, Direita };

// One text of the prescription page: a column of Q_Receituario (or a value the page computes) at
// (line, column), right-aligned in `largura` when asked, through a number mask when given, condensed
// (17 cpi) when marked. A text with a line budget prints its lines one below the other, up to
// `linhas` lines.
struct PosicaoReceita {
  int linha;
  int coluna;
  const char* campo;
  Alinha alinha = Alinha::Nenhum;
  int largura = 0;
  const char* mascara = nullptr;
  bool condensado = false;
  int linhas = 0;
};

const PosicaoReceita kPaginaReceita[] = {
    {5, 49, "NUMERO_RECEITA", Alinha::Direita, 8, "0"},
    {5, 70, "NUMERO_ART", Alinha::Direita, 12, "0"},
    {8, 5, "RAZAO_SOCIAL_CLIENTE"},
    {10, 60, "NOTA_SAIDA"},
    {11, 5, "NOME_PROPRIEDADE"},
    {14, 5, "DESCRICAO_CULTURA"},
    {14, 30, "DIAGNOSTICO"},
    {18, 5, "PRODUTO", Alinha::Nenhum, 0, nullptr, true},
    {18, 30, "AREA", Alinha::Direita, 12, ",0.00####", true},
    {18, 40, "UNIDADE_AREA", Alinha::Nenhum, 0, nullptr, true},
    {18, 50, "DOSE_TEXTO"},
    {18, 78, "NUMERO_APLICACOES", Alinha::Direita, 3},
    {21, 5, "FORMULACAO", Alinha::Nenhum, 0, nullptr, true},
    {21, 30, "FORMA_APLICACAO"},
    {21, 71, "TOTAL_COMPRAR", Alinha::Nenhum, 0, ",0.0000"},
    {21, 90, "UNIDADE"},
    {24, 5, "CONCENTRACAO", Alinha::Nenhum, 0, nullptr, true},
    {24, 30, "EPOCA_APLICACAO"},
    {24, 71, "INTERVALO_SEGURANCA"},
    {26, 5, "MANEJO", Alinha::Nenhum, 0, nullptr, true, 11},
    {37, 5, "RECOMENDACAO", Alinha::Nenhum, 0, nullptr, true, 13},
    {52, 26, "NOME_AGRONOMO"},
    {54, 12, "ENDERECO_AGRONOMO"},
    {56, 7, "DATA_EMISSAO"},
    {56, 32, "CPF_AGRONOMO"},
    {56, 60, "CREA"},
    {56, 82, "VISTO"},
};

// A text of a line budget as printed: accents removed, one entry per text line; a line of 126 or
// more characters gives its first 125 characters and then characters 126 to 250. At most `linhas`.
QStringList linhasComLimite(const QString& texto, int linhas) {
  QStringList saida;
  if (texto.isEmpty())
    return saida;
  for (const QString& linha : zorda::printing::stripAccents(texto).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    if (linha.length() >= 126) {
      saida << linha.left(125) << linha.mid(125, 125);
    } else {
      saida << linha;
    }
  }
  if (saida.size() > linhas)
    saida.erase(saida.begin() + linhas, saida.end());
  return saida;
}

}  // namespace

void TF_Nota_Faturada::regraReceituario() {
  const bool mostra = ramoDaLinha() == u"AGRI" && Q_Nota_Fiscal.fieldByName(QStringLiteral("SITUACAO")).asString() == u"I" &&
                      Q_Nota_Fiscal.fieldByName(QStringLiteral("OPERACAO_PEDIDO")).asString() != u"R";
  b_receituario->setVisible(mostra);
}

void TF_Nota_Faturada::b_receituarioClick(TComponent*) {
  // 1.
  F_Receituarios->Q_ReceituarioB.close();
  zorda::framework::LimpaClausulaIn(1);
  exigeLinhaSelecionada();
  // 2. Products of the current invoice sold without a culture get no prescription.
  {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::produtosSemCultura()));
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
    q->open();
    QStringList codigos;
    for (; !q->eof(); q->next())
      codigos << q->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
    if (!codigos.isEmpty())
      MessageDlg(QStringLiteral("As receitas para os produtos ") + codigos.join(u',') +
                     QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  }
  // 3. Each selected invoice that stands: listed again when issued before, else issued under the
  //    agronomist chosen in this run (asked for until one is chosen).
  QVariant agronomo;
  const int posicao = Q_Nota_Fiscal.recNo();
  Q_Nota_Fiscal.disableControls();
  try {
    for (const int recNo : DBGrid1->selectedRecNos()) {
      Q_Nota_Fiscal.setRecNo(recNo);
      const QString situacao = Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
      if (situacao == u"Cancelada" || situacao == u"Denegada")
        continue;
      const QVariant nota = Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
      auto emitidas = zorda::framework::novaQuery(QString::fromUtf8(sql::emissoesDaNota()));
      emitidas->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(nota);
      emitidas->open();
      if (emitidas->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0) {
        zorda::framework::InsereClausulaIn(1, nota);
        continue;
      }
      if (agronomo.isNull() || !agronomo.isValid()) {
        auto& p = *zorda::framework::F_PesquisaGlobal;
        p.Query.close();
        p.Query.sql().setText(QString::fromUtf8(sql::agronomos()));
        p.ResultField = 2;
        p.WordSearch = true;
        agronomo = p.Open();
      }
      if (agronomo.isNull() || !agronomo.isValid())
        continue;
      zorda::framework::InsereClausulaIn(1, nota);
      auto emite = zorda::framework::novaQuery(QString::fromUtf8(sql::emiteReceituario()));
      emite->paramByName(QStringLiteral("id_agronomo")).setValue(agronomo);
      emite->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota);
      emite->execSql();
    }
  } catch (...) {
    Q_Nota_Fiscal.setRecNo(posicao);
    Q_Nota_Fiscal.enableControls();
    throw;
  }
  // 4.
  Q_Nota_Fiscal.setRecNo(posicao);
  Q_Nota_Fiscal.enableControls();
  F_Receituarios->Q_ReceituarioB.open();
  F_Receituarios->ShowModal();
}

void TF_Nota_Faturada::Imprime_Receituario() {
  Q_Receituario.close();
  Q_Receituario.open();
  zorda::printing::TRDprint& rd = RDReceituario;
  rd.TamanhoQteLinhas = 66;
  rd.TamanhoQteColunas = 166;
  rd.FonteTamanhoPadrao = zorda::printing::TSize::S12cpp;
  try {
    rd.Abrir();
    if (!rd.Setup())
      Abort();
    bool primeira = true;
    for (Q_Receituario.first(); !Q_Receituario.eof(); Q_Receituario.next()) {
      if (!primeira)
        rd.Novapagina();
      primeira = false;
      for (const PosicaoReceita& p : kPaginaReceita) {
        const QString nome = QLatin1String(p.campo);
        QString texto;
        if (nome == u"DOSE_TEXTO") {
          texto = zorda::printing::formatNumber(Q_Receituario.fieldByName(QStringLiteral("DOSE")).asFloat(), QStringLiteral("0.000")) +
                  Q_Receituario.fieldByName(QStringLiteral("UNIDADE")).asString() + u'/' +
                  Q_Receituario.fieldByName(QStringLiteral("UNIDADE_AREA")).asString();
        } else {
          const zorda::data::Field& f = Q_Receituario.fieldByName(nome);
          if (p.mascara)
            texto = zorda::printing::formatNumber(f.asFloat(), QLatin1String(p.mascara));
          else if (nome == u"DATA_EMISSAO")
            texto = f.isNull() ? QString() : f.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
          else
            texto = f.asString();
        }
        if (p.alinha == Alinha::Direita)
          texto = RetRec(texto.trimmed(), p.largura);
        const zorda::printing::TTiposFonte estilo = p.condensado ? TTipoFonte::comp17 : TTipoFonte::normal;
        if (p.linhas > 0) {
          int linha = p.linha;
          for (const QString& l : linhasComLimite(texto, p.linhas)) {
            if (!l.isEmpty())
              rd.ImpF(linha, p.coluna, l, estilo);
            ++linha;
          }
        } else if (p.condensado) {
          rd.ImpF(p.linha, p.coluna, texto, estilo);
        } else {
          rd.Imp(p.linha, p.coluna, texto);
        }
      }
    }
    rd.commitDocument();
    rd.Fechar();
  } catch (...) {
    rd.abandon();
    Q_Receituario.close();
    throw;
  }
  Q_Receituario.close();
}

}  // namespace zorda::billing
