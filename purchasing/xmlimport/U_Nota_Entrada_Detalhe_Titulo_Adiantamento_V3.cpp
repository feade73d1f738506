/*
 * Lets the user pick advance titles in a multi-select grid and copies them into the import form's
 * list of due titles. The form holds no data of its own: importacao finds the import form, whose
 * query feeds the grid and whose RxMTitulos receives the rows. FormShow adapts the columns to the
 * loaded rows, and the button handler checks the selection against rVALOR_TOTAL, appends the
 * titles and reopens the query. The import form must exist before this one is constructed, and
 * rVALOR_TOTAL must be set before the button is used.
 */
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "framework/C_EntryGrid2.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QVBoxLayout>

#include <set>

namespace zorda::purchasing::xmlimport {

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(ui::TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3")) {
  setCaption(QStringLiteral("Titulo Adiantamento"));
  auto* corpo = new QVBoxLayout(ClientArea);
  DBGrid1 = new ui::TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setMultiSelect(true);
  DBGrid1->setColumns({ui::readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50), ui::readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80),
                       ui::readOnlyColumn("NUMERO_TITULO", "Número Título", 90), ui::readOnlyColumn("OC", "Ordem Compra", 80),
                       ui::readOnlyColumn("DESCRICAO_ORIGEM", "Origem", 90), ui::readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                       ui::readOnlyColumn("VALOR", "Valor Título", 90), ui::readOnlyColumn("VALOR_ABERTO", "Valor Aberto", 90),
                       ui::readOnlyColumn("RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 110),
                       ui::readOnlyColumn("DATA_BAIXA", "Data Liquidação", 90), ui::readOnlyColumn("CODIGO_FORNECEDOR", "Fornecedor", 70),
                       ui::readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 220)});
  // Sorting changes the order of the rows, so record numbers have meaning only for the moment they
  // are read; the button handler takes the selection afresh at each click.
  DBGrid1->OnTitleClick = [this](ui::TComponent*, int coluna) { framework::OrdenaPorColuna(DBGrid1, coluna); };
  corpo->addWidget(DBGrid1, 1);
  btnAdicionaVencimento = new ui::TcxButton(this, ClientArea, QStringLiteral("btnAdicionaVencimento"),
                                            QStringLiteral("Adiciona no Vencimento"));
  btnAdicionaVencimento->OnClick =
      ui::bindHandler<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(this, &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick);
  corpo->addWidget(btnAdicionaVencimento);
  resize(980, 380);
  // Already needs the import form: without one importacao throws and the construction fails.
  DBGrid1->setDataSource(&importacao().DS_Titulo_Adiantamento);
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() { destroyComponents(); }

// The cast gives null both without an owner and with an owner of another type, and the global
// instance is tried in either case. The callers use the returned reference unchecked, so the case
// of no import form must end in the exception.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::importacao() const {
  // The import that opened it, else the import form's global instance.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(Owner());
  if (!f)
    f = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  if (!f)
    throw ui::Error(QStringLiteral("Importação de XML não está aberta."));
  return *f;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::FormShow(ui::TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  data::Query& q = importacao().Q_Titulo_Adiantamento;
  bool comOrdem = false;
  if (q.isActive()) {
    const int campo = q.fieldByName(QStringLiteral("OC")).index();
    // Reads by row index without moving the cursor and stops at the first row with a purchase
    // order. An order made only of blanks counts as none.
    for (int r = 0; r < q.recordCount() && !comOrdem; ++r) comOrdem = !q.valueAt(r, campo).toString().trimmed().isEmpty();
    q.first();
  }
  const int coluna = DBGrid1->columnOfField(QStringLiteral("OC"));
  if (coluna >= 0) {
    // The order column is shown only if some row has an order; with a closed or empty query it is
    // hidden. The changed list is then handed back to the grid through setColumns.
    DBGrid1->Columns[size_t(coluna)].Visible = comOrdem;
    DBGrid1->setColumns(DBGrid1->Columns);
  }
}

double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::SomaTitulosSelecionados() {
  data::Query& q = importacao().Q_Titulo_Adiantamento;
  // On the decimals the open values hold: 0.10 and 0.20 are not above a total of 0.30.
  ora::Exact soma;
  const int campo = q.fieldByName(QStringLiteral("VALOR_ABERTO")).index();
  // Selected record numbers start at 1 and valueAt counts rows from 0, so record 1 is row 0.
  for (int recNo : DBGrid1->selectedRecNos()) soma += ora::Exact::fromNumber(q.valueAt(recNo - 1, campo).toDouble());
  return soma.toDouble();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(ui::TComponent*) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f = importacao();
  data::Query& q = f.Q_Titulo_Adiantamento;
  // Shows the message, returns the focus to the grid and leaves through ui::Abort. The checks
  // below have no return of their own and rely on Abort not coming back.
  const auto recusa = [this](const QString& texto, ui::TMsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    ui::Abort();
  };
  const std::vector<int> selecionadas = DBGrid1->selectedRecNos();
  if (selecionadas.empty())
    recusa(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), ui::TMsgDlgType::mtError);
  // Only several titles are held against the document total: 60 and 50 against 100 are refused, as
  // 110 > 100. A single title of 110 passes, because the value added for it is cut to 100 further
  // down.
  if (selecionadas.size() > 1) {
    const double soma = SomaTitulosSelecionados();
    // Needs its own test, since 0 > 0 is false and the comparison below would let this case
    // through.
    if (soma == 0 && rVALOR_TOTAL == 0)
      recusa(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"),
             ui::TMsgDlgType::mtWarning);
    if (soma > rVALOR_TOTAL)
      recusa(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"),
             ui::TMsgDlgType::mtWarning);
  }
  // Comes after the checks, so a refused click leaves the keys under 1 as they were. The loop then
  // enters the key of each title it appends.
  framework::LimpaClausulaIn(1);
  const auto reabre = [&q] {
    q.close();
    q.open();
  };
  const std::set<int> marcadas(selecionadas.begin(), selecionadas.end());
  data::MemTable& titulos = f.RxMTitulos;
  // Walks the whole query and takes the rows whose record number was selected, so the titles are
  // appended in the grid's row order, not in the order of selection.
  for (q.first(); !q.eof(); q.next()) {
    if (!marcadas.count(q.recNo()))
      continue;
    const auto campo = [&q](const char* n) -> data::Field& { return q.fieldByName(QString::fromLatin1(n)); };
    const double chave = campo("SEQUENCIAL_TITULO_PAGAR").asFloat();
    // A title already in the list is skipped, so adding it twice does not deduct it twice.
    if (titulos.locate(QStringLiteral("SequencialTitulo"), chave))
      continue;
    if (campo("DATA_BAIXA").isNull()) {
      // The number is copied before the query is reopened, because after that the cursor no longer
      // stands on this row.
      const QString numero = campo("NUMERO_TITULO").asString();
      reabre();
      ui::MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") + numero +
                         QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                     ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
    const double aberto = campo("VALOR_ABERTO").asFloat();
    titulos.append();
    // The deducted value never exceeds the document total: an open value of 500 against a total of
    // 300 gives 300, while 200 stays 200.
    titulos.fieldByName(QStringLiteral("Valor")).setAsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
    titulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(campo("NUMERO_TITULO").asString());
    titulos.fieldByName(QStringLiteral("DataVencimento")).setValue(campo("DATA_VENCIMENTO").asDateTime().date());
    titulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(campo("CODIGO_FORNECEDOR").asFloat());
    titulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(campo("RAZAO_SOCIAL").asString());
    titulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(int(chave));
    // The same key as in Sequencial, but unconverted; this is the field the duplicate test above
    // searches.
    titulos.fieldByName(QStringLiteral("SequencialTitulo")).setAsFloat(chave);
    titulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(campo("SITUACAO_APROVACAO").asInteger());
    titulos.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
    titulos.post();
    framework::InsereClausulaIn(1, chave);
  }
  // Runs the query again after the keys have been entered, so the grid no longer offers the titles
  // just added.
  reabre();
}

}  // namespace zorda::purchasing::xmlimport
