// The load editor's "Expedição Armazém" tab: the return note of a load shipped from an export
// warehouse, the import of the warehouse's return file into the load (stored whole in
// ARQUIVO_IMPORTADO, checked and applied by ZORDA_VEN.PKG_ROMANEIO), its inconsistencies, the undo, and
// the imported boxes (TF_Faturamento_Detalhe_Romaneio_Remessa).
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Armazem_sql.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QGridLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <charconv>
#include <utility>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// These two captions are also the state of the tab: AtualizaEstadoImportacao writes one of them on
// B_importar, and B_importarClick compares the text with kImportar to choose between import and
// undo. Setting any other text on the button would turn the next click into an undo.
const QString kImportar = QStringLiteral("&Importar");
const QString kDesfazer = QStringLiteral("Desfazer &Importar");
const QString kBranco = QStringLiteral("background-color: white");
const QString kCinza = QStringLiteral("background-color: #f0f0f0");

// A number of the file, always with "." as the decimal separator, whatever the workstation uses. Plain
// digits with an optional minus and decimals (nearly every field of a file) are read straight from their
// characters, to the same correctly rounded value; any other text goes through the C locale. A comma is no
// part of a number ("12,500" is not twelve thousand five hundred).
bool numeroDoArquivo(const QString& texto, double& valor) {
  // antes counts the digits before the point; depois is -1 until a point is seen and then counts
  // the digits after it. "-12.50" ends with antes 2 and depois 2 and takes the fast path; "12."
  // ends with depois 0 and ".5" stops at the point, so both go to the locale below. The limit of
  // 40 is the size of the buffer.
  const qsizetype n = texto.size();
  if (n > 0 && n <= 40) {
    char digitos[40];
    qsizetype i = 0, antes = 0, depois = -1;
    if (texto.at(0) == u'-')
      digitos[i++] = '-';
    for (; i < n; ++i) {
      const char16_t ch = texto.at(i).unicode();
      if (ch >= u'0' && ch <= u'9') {
        if (depois < 0)
          ++antes;
        else
          ++depois;
      } else if (ch == u'.' && depois < 0 && antes > 0) {
        depois = 0;
      } else {
        break;
      }
      digitos[i] = char(ch);
    }
    if (i == n && antes > 0 && depois != 0) {
      // from_chars ignores the locale. Both the error code and the end pointer are tested, so a
      // value out of range falls through to the slower conversion.
      const auto [fim, erro] = std::from_chars(digitos, digitos + n, valor);
      if (erro == std::errc() && fim == digitos + n)
        return true;
    }
  }
  // Built once, on the first text that needs it. Empty text also ends here and gives false, which
  // each caller handles in its own way.
  static const QLocale c = [] {
    QLocale l = QLocale::c();
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    return l;
  }();
  bool ok = false;
  valor = c.toDouble(texto, &ok);
  return ok;
}

}  // namespace

// ---------------------------------------------------------------- the return file

ImportacaoRemessa::ImportacaoRemessa(double romaneio) : romaneio_(romaneio) {}
ImportacaoRemessa::~ImportacaoRemessa() = default;

// Loads the fields of the return layout configured for the warehouse, in order of position. False
// means that no field was found, and B_importarClick then refuses the import. Names are trimmed
// because Leitor compares them exactly.
bool ImportacaoRemessa::carregaLayout(double idArmazem) {
  auto q = novaQuery(QStringLiteral(
      "SELECT C.*, SUM(C.TAMANHO) OVER () TAMANHO_LINHA FROM ZORDA_VEN.LAYOUT_IMP_CAMPO C, ZORDA_VEN.LAYOUT_IMP_REGISTRO R"
      " WHERE C.ID_LAYOUT_IMP_REGISTRO = R.ID_LAYOUT_IMP_REGISTRO AND R.ID_LAYOUT_IMP ="
      " (SELECT A.ID_LAYOUT_INTEGRACAO_RET_FAT FROM ZORDA_VEN.ARMAZEM_EXPORTACAO A WHERE A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO)"
      " ORDER BY C.POSICAO_INICIAL"));
  q->paramByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).setAsFloat(idArmazem);
  q->open();
  // A second call replaces the earlier layout instead of adding to it.
  layout.clear();
  for (q->first(); !q->eof(); q->next())
    layout.push_back({q->fieldByName(QStringLiteral("NOME")).asString().trimmed(),
                      q->fieldByName(QStringLiteral("POSICAO_INICIAL")).asInteger(),
                      q->fieldByName(QStringLiteral("TAMANHO")).asInteger()});
  return !layout.empty();
}

// Turns the layout into cuts, so that le does not compare names on every line. A field whose name
// is not in kTipos gets no cut, and its columns are ignored.
ImportacaoRemessa::Leitor::Leitor(const std::vector<Campo>& layout) {
  static const std::pair<const char*, Tipo> kTipos[] = {
      {"SEQUENCIAL_PEDIDO", Tipo::Pedido}, {"CODIGO_PRODUTO", Tipo::Produto}, {"QUANTIDADE", Tipo::Quantidade},
      {"PESO", Tipo::Peso},                {"CODIGO_BARRA", Tipo::Barras},    {"UNIDADE", Tipo::Unidade},
      {"CARGA", Tipo::Carga},              {"LINHA_ENTREGA", Tipo::Entrega}};
  for (const Campo& c : layout)
    for (const auto& [nome, tipo] : kTipos)
      if (c.nome == QLatin1String(nome)) {
        // Positions in the layout start at 1 and those of QString::mid at 0: a field at 11 with
        // size 5 becomes mid(10, 5), which is characters 11 to 15 of the line.
        cortes_.push_back({tipo, c.inicio - 1, c.tamanho});
        temQuantidade_ = temQuantidade_ || tipo == Tipo::Quantidade;
        break;
      }
}

// Cuts one line into its fields. An unreadable order or product throws and so ends the whole
// import, while an unreadable quantity or weight becomes 0 and the line goes on to the database
// check.
LinhaRemessa ImportacaoRemessa::Leitor::le(QByteArray bruta) {
  // The file is split at line feeds, so a Windows line end leaves a carriage return here. Left in
  // place it would add one to the character count sent to the check: a line of 80 would be
  // reported as 81.
  if (bruta.endsWith('\r'))
    bruta.chop(1);
  // Decoded before cutting, so that positions and the line length count characters and not bytes.
  const QString linha = QString::fromLocal8Bit(bruta);
  LinhaRemessa l;
  l.caracteres = int(linha.size());
  // Without a quantity field in the layout, each line stands for one unit. This differs from a
  // quantity field that cannot be read, which gives 0.
  if (!temQuantidade_)
    l.quantidade = 1.0;
  for (const Corte& c : cortes_) {
    // On a line shorter than the layout, mid gives an empty text past the end. An order or product
    // missing this way throws; a missing bar code, unit or load stays empty.
    const QString valor = linha.mid(c.inicio, c.tamanho).trimmed();
    double n = 0;
    switch (c.tipo) {
      case Tipo::Pedido:
        if (!numeroDoArquivo(valor, n))
          throw zorda::data::DataError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
        // The order is kept twice: as a number for the check, and as the text of the file for the
        // insert in importaLinhas.
        l.pedido = n;
        l.pedidoTexto = valor;
        l.temPedido = true;
        break;
      case Tipo::Produto:
        // Consecutive lines often repeat the product, so the last conversion is kept and reused
        // while the text stays the same. The isNull test forces a conversion as long as none has
        // been made.
        if (valor != ultimoProdutoTexto_ || ultimoProduto_.isNull()) {
          if (!numeroDoArquivo(valor, n))
            throw zorda::data::DataError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
          // Passing through a number gives one spelling per product: "000123" and "123" both
          // become "123". The C locale keeps the workstation's separators out of the code.
          ultimoProduto_ = QLocale::c().toString(n, 'g', 15);
          ultimoProdutoTexto_ = valor;
        }
        l.produto = ultimoProduto_;
        break;
      case Tipo::Quantidade:
        l.quantidade = numeroDoArquivo(valor, n) ? n : 0.0;
        break;
      case Tipo::Peso:
        l.peso = numeroDoArquivo(valor, n) ? n : 0.0;
        break;
      case Tipo::Barras:
        l.barras = valor;
        break;
      case Tipo::Unidade:
        l.unidade = valor;
        break;
      case Tipo::Carga:
        l.carga = valor;
        break;
      case Tipo::Entrega:
        l.entrega = valor;
        break;
    }
  }
  return l;
}

void ImportacaoRemessa::importaLinhas(const QByteArray& arquivo) {
  // Both statements are created on the first call and kept in the object. validaTotais uses
  // valida_ without creating it, so it must run after this method.
  if (!valida_) {
    valida_ = novaQuery(QStringLiteral(
        "BEGIN ZORDA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(p_sequencial_romaneio => :p_sequencial_romaneio,"
        " p_sequencial_pedido => :p_sequencial_pedido, p_quantidade_caracteres => :p_quantidade_caracteres,"
        " p_codigo_produto => :p_codigo_produto, p_quantidade => :p_quantidade, p_peso => :p_peso,"
        " p_codigo_barras => :p_codigo_barras, p_linha => :p_linha, p_quantidade_expedido => :p_quantidade_expedido,"
        " p_quantidade_peso => :p_quantidade_peso, p_quantidade_nota => :p_quantidade_nota, p_peso_nota => :p_peso_nota,"
        " p_valida_totais => :p_valida_totais, p_valida_total_geral => :p_valida_total_geral); END;"));
    insere_ = novaQuery(QString::fromLatin1(sql::kInsereRemessa));
  }
  Leitor leitor(layout);
  // The parameters of both statements, found once (their texts do not change).
  auto p = [this](const char* nome) { return &valida_->paramByName(QLatin1String(nome)); };
  zorda::data::Param *vRomaneio = p("p_sequencial_romaneio"), *vPedido = p("p_sequencial_pedido"),
                     *vCaracteres = p("p_quantidade_caracteres"), *vProduto = p("p_codigo_produto"),
                     *vQuantidade = p("p_quantidade"), *vPeso = p("p_peso"), *vBarras = p("p_codigo_barras"), *vLinha = p("p_linha");
  // With p_valida_totais and p_valida_total_geral at 0, the package is called for a single line;
  // validaTotais calls the same block with them set.
  std::vector<zorda::data::Param*> vZeros;
  for (const char* zero : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota", "p_peso_nota", "p_valida_totais",
                           "p_valida_total_geral"})
    vZeros.push_back(p(zero));
  auto i = [this](const char* nome) { return &insere_->paramByName(QLatin1String(nome)); };
  zorda::data::Param *iProduto = i("codigo_produto"), *iQuantidade = i("quantidade"), *iUnidade = i("unidade"), *iPeso = i("peso"),
                     *iBarras = i("codigo_barras"), *iCarga = i("carga"), *iPedido = i("sequencial_pedido"),
                     *iEntrega = i("linha_entrega");

  // The load and the parameters that are always 0 do not change from line to line.
  vRomaneio->setAsFloat(romaneio_);
  for (zorda::data::Param* zero : vZeros)
    zero->setAsInteger(0);
  // "A\nB\n" splits into A, B and an empty piece, and the last one is dropped. One empty piece at
  // the end goes, no more: blank lines elsewhere are still read, checked and numbered. An empty
  // file leaves no lines at all.
  QList<QByteArray> linhas = arquivo.split('\n');
  if (!linhas.isEmpty() && linhas.last().isEmpty())
    linhas.removeLast();  // the file's final line break
  // Counts from 1 over every line of the file, blank ones included, so the number given to the
  // check matches the line in a text editor.
  int numeroLinha = 0;
  for (const QByteArray& bruta : linhas) {
    ++numeroLinha;
    const LinhaRemessa l = leitor.le(bruta);
    const QVariant &pedido = l.pedido, &produto = l.produto, &quantidade = l.quantidade, &peso = l.peso, &barras = l.barras,
                   &unidade = l.unidade, &carga = l.carga, &entrega = l.entrega;
    vPedido->setValue(pedido);
    vCaracteres->setAsInteger(l.caracteres);
    vProduto->setValue(produto);
    vQuantidade->setValue(quantidade);
    vPeso->setValue(peso);
    vBarras->setValue(barras);
    vLinha->setAsInteger(numeroLinha);
    // If the check raises an error, the line is not inserted and the exception leaves the loop.
    valida_->execSql();
    iProduto->setValue(produto);
    iQuantidade->setValue(quantidade);
    iUnidade->setValue(unidade);
    iPeso->setValue(peso);
    iBarras->setValue(barras);
    iCarga->setValue(carga);
    // Goes in as text, exactly as cut and trimmed from the file, and as null when the layout has
    // no order field.
    iPedido->setValue(l.temPedido ? QVariant(l.pedidoTexto) : QVariant());
    iEntrega->setValue(entrega);
    insere_->execSql();
  }
}

// Runs the block of the line check once more for each row of kTempRemessaArmazem, now with totals
// in place of line values. If the query returns no row, the block is not called and no total is
// checked.
void ImportacaoRemessa::validaTotais() {
  auto grupos = novaQuery(QString::fromLatin1(sql::kTempRemessaArmazem));
  grupos->open();
  // Needed before the loop, because the last row is recognised by comparing its number with this
  // count.
  const int total = grupos->recordCount();
  int n = 0;
  for (grupos->first(); !grupos->eof(); grupos->next()) {
    ++n;
    auto p = [this](const char* nome) -> zorda::data::Param& { return valida_->paramByName(QLatin1String(nome)); };
    auto g = [&grupos](const char* nome) { return grupos->fieldByName(QLatin1String(nome)).value(); };
    p("p_sequencial_romaneio").setAsFloat(romaneio_);
    bool ok = false;
    // The order comes back as text. If it is empty or no number, null is sent, not 0, so it cannot
    // be taken for an order numbered 0.
    const double pedido = g("SEQUENCIAL_PEDIDO").toString().toDouble(&ok);
    p("p_sequencial_pedido").setValue(ok ? QVariant(pedido) : QVariant());
    p("p_codigo_produto").setValue(g("CODIGO_PRODUTO"));
    p("p_quantidade_caracteres").setAsInteger(0);
    p("p_quantidade").setAsInteger(0);
    p("p_peso").setAsInteger(0);
    // Oracle treats an empty string as null, so a single blank is sent to keep the parameter
    // filled.
    p("p_codigo_barras").setAsString(QStringLiteral(" "));
    p("p_linha").setAsInteger(0);
    p("p_quantidade_expedido").setValue(g("QUANTIDADE"));
    p("p_quantidade_peso").setValue(g("PESO"));
    p("p_quantidade_nota").setValue(g("QUANTIDADE_TOTAL"));
    p("p_peso_nota").setValue(g("PESO_TOTAL"));
    p("p_valida_totais").setAsInteger(1);
    // The general total is asked for once, with the last row: for three rows the flag goes 0, 0,
    // 1.
    p("p_valida_total_geral").setAsInteger(n == total ? 1 : 0);
    valida_->execSql();
  }
}

// ---------------------------------------------------------------- the tab

void TF_Faturamento_Detalhe_Romaneio::buildArmazem() {
  // The queries are just prepared here. AtualizaEstadoImportacao opens them, since they need the
  // number of the load.
  Q_Romaneio.setConnection(&DataModule_Library->Database1);
  Q_Romaneio.sql().setText(QStringLiteral("SELECT ARQUIVO_IMPORTADO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  Q_Inconsistencias.setConnection(&DataModule_Library->Database1);
  DS_Inconsistencias.setDataSet(&Q_Inconsistencias);
  Q_Inconsistencias.sql().setText(QStringLiteral(
      "SELECT DISTINCT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY ID_ROMANEIO_DIVERGENCIA"));
  // The subset of Q_Inconsistencias with type 'O'. Whether it is empty decides in B_importarClick
  // if the file is applied to the load.
  Q_InconsistenciasObrigatorias.setConnection(&DataModule_Library->Database1);
  Q_InconsistenciasObrigatorias.sql().setText(QStringLiteral(
      "SELECT DISTINCT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND TIPO = 'O' ORDER BY ID_ROMANEIO_DIVERGENCIA"));

  // The fields are bound to the billing screen's own data source, so what is typed here goes into
  // the load row that the editor works on. Without that screen they are created unbound.
  zorda::data::DataSource* ds = F_Faturamento ? &F_Faturamento->DS_Romaneio : nullptr;
  auto* raiz = new QVBoxLayout(TabExpedicaoArmazem);
  Panel6 = new TPanel(this, TabExpedicaoArmazem, QStringLiteral("Panel6"));
  auto* g = new QGridLayout(Panel6);
  auto edit = [&](const char* nome, const char* campo, bool leitura) {
    auto* e = new TDBEdit(this, Panel6, QLatin1String(nome));
    if (ds)
      e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setReadOnly(leitura);
    return e;
  };
  auto rot = [&](const char* texto, int col) { g->addWidget(new TLabel(this, Panel6, QString(), QString::fromUtf8(texto)), 0, col); };
  rot("Armazém", 0);
  g->addWidget(edit("DBEditArmazem", "DESC_ARMAZEM", true), 1, 0);
  rot("Nota Retorno", 1);
  DBEditNotaRetorno = edit("DBEditNotaRetorno", "SEQUENCIAL_NOTA_ENTRADA", false);
  g->addWidget(DBEditNotaRetorno, 1, 1);
  SpeedButton1 = new TSpeedButton(this, Panel6, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
  g->addWidget(SpeedButton1, 1, 2);
  rot("Número", 3);
  g->addWidget(edit("DBEditNumeroNotaRetorno", "NOTA_ENTRADA", true), 1, 3);
  rot("Data Emissão", 4);
  g->addWidget(edit("DBEditDataNotaRetorno", "DATA_EMISSAO", true), 1, 4);
  B_importar = new TSpeedButton(this, Panel6, QStringLiteral("B_importar"), kImportar);
  B_Detalhes = new TSpeedButton(this, Panel6, QStringLiteral("B_Detalhes"), QStringLiteral("&Detalhes"));
  g->addWidget(B_importar, 1, 5);
  g->addWidget(B_Detalhes, 1, 6);
  raiz->addWidget(Panel6);
  PageControl2 = new TPageControl(this, TabExpedicaoArmazem, QStringLiteral("PageControl2"));
  TabPedidoArmazenagem = new TTabSheet(this, PageControl2, QStringLiteral("TabPedidoArmazenagem"), QStringLiteral("Pedidos"));
  TabInconsistencias = new TTabSheet(this, PageControl2, QStringLiteral("TabInconsistencias"), QStringLiteral("Inconsistências"));
  auto* vp = new QVBoxLayout(TabPedidoArmazenagem);
  grdPedidosArmazenagem = new TcxGridDBTableView(this, TabPedidoArmazenagem, QStringLiteral("grdPedidosArmazenagem"));
  grdPedidosArmazenagem->setDataSource(&DS_Item_Pedido);
  grdPedidosArmazenagem->setColumns({groupColumn("NUMERO_PEDIDO", "Pedido", 0), readOnlyColumn("CODIGO_PRODUTO", "Produto", 70),
                                     readOnlyColumn("DESCRICAO", "Descrição", 260), readOnlyColumn("QUANTIDADE_EXPEDIDO", "Quantidade", 90),
                                     readOnlyColumn("QUANTIDADE_PESO", "Volume", 90), readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Und", 50),
                                     readOnlyColumn("QUANTIDADE_PESO_BRUTO", "Peso Bruto", 90)});
  grdPedidosArmazenagem->setFooterSummaries({{QStringLiteral("QUANTIDADE_EXPEDIDO"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("QUANTIDADE_PESO"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("QUANTIDADE_PESO_BRUTO"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  vp->addWidget(grdPedidosArmazenagem);
  auto* vi = new QVBoxLayout(TabInconsistencias);
  grdInconsistencias = new TcxGridDBTableView(this, TabInconsistencias, QStringLiteral("grdInconsistencias"));
  grdInconsistencias->setDataSource(&DS_Inconsistencias);
  grdInconsistencias->setColumns({readOnlyColumn("TIPO", "Tipo", 60), readOnlyColumn("DESCRICAO", "Descrição", 500)});
  vi->addWidget(grdInconsistencias);
  raiz->addWidget(PageControl2, 1);

  B_importar->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::B_importarClick);
  B_Detalhes->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick);
  SpeedButton1->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click);
  DBEditNotaRetorno->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit);
  // F3 in the return note field does the same as the "..." button. Setting key to 0 marks the key
  // as handled.
  DBEditNotaRetorno->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      SpeedButton1->Click();
    }
  };
}

// The show steps of the warehouse tab: visible for a load shipped from a warehouse, on its orders.
void TF_Faturamento_Detalhe_Romaneio::mostraArmazem() {
  const QString local = campo("LOCAL_EXPEDICAO").asString();
  const bool armazem = local == QLatin1String("A") || local == QLatin1String("M");
  PageControl1->setPageVisible(TabExpedicaoArmazem, armazem);
  // Set before the return below, so the button follows the pending filter of the billing screen
  // even for loads whose tab is hidden.
  B_importar->setEnabled(faturamento().cbPendentes->isChecked());
  if (!armazem)
    return;
  // The orders page is selected first because the inconsistencies page may be hidden by the state
  // update that follows.
  PageControl2->setCurrentWidget(TabPedidoArmazenagem);
  grdPedidosArmazenagem->FullExpand();
  AtualizaEstadoImportacao();
}

// Derives the state of the tab from the database: a load counts as imported when ARQUIVO_IMPORTADO
// is not null. B_importarClick calls it after the undo, inside the import's transaction and after
// a rollback, so the screen follows what the connection sees at that moment.
void TF_Faturamento_Detalhe_Romaneio::AtualizaEstadoImportacao() {
  Q_Romaneio.close();
  Q_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_Romaneio.open();
  const bool importado = !Q_Romaneio.isEmpty() && !Q_Romaneio.field(0).isNull();
  if (!importado) {
    B_importar->setText(kImportar);
    PageControl2->setPageVisible(TabInconsistencias, false);
    B_Detalhes->setEnabled(false);
  } else {
    B_importar->setText(kDesfazer);
    // Both lists are reopened just for an imported load. Otherwise they keep their former rows, so
    // read them only after the caption has shown an import.
    for (auto* q : {&Q_Inconsistencias, &Q_InconsistenciasObrigatorias}) {
      q->close();
      q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
      q->open();
    }
    // The page and the button exclude each other: one inconsistency of whatever type shows the
    // page and disables the details.
    PageControl2->setPageVisible(TabInconsistencias, !Q_Inconsistencias.isEmpty());
    B_Detalhes->setEnabled(Q_Inconsistencias.isEmpty());
  }
  // The return note cannot be changed while an import is in force; undoing the import releases the
  // field and its search button.
  DBEditNotaRetorno->setEnabled(!importado);
  DBEditNotaRetorno->setStyleSheet(importado ? kCinza : kBranco);
  SpeedButton1->setEnabled(!importado);
}

// Fills the number and date of the note from its key. Leaving the field with key and number both
// empty does not put the load into edit, so passing through it changes nothing.
void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(TComponent*) {
  if (romaneio().state() != DataSetState::Edit && romaneio().state() != DataSetState::Insert) {
    if (campo("SEQUENCIAL_NOTA_ENTRADA").isNull() && campo("NOTA_ENTRADA").isNull())
      return;
    // The dataset must be in edit before the two fields below are set.
    romaneio().edit();
  }
  const QVariant nota = campo("SEQUENCIAL_NOTA_ENTRADA").value();
  campo("NOTA_ENTRADA").setValue(zorda::framework::RetornaValor(QStringLiteral("zorda_mat.nota_entrada"), QStringLiteral("nota_entrada"),
                                                                QStringLiteral("sequencial_nota_entrada"), QString(), nota));
  campo("DATA_EMISSAO").setValue(zorda::framework::RetornaValor(QStringLiteral("zorda_mat.nota_entrada"), QStringLiteral("data_emissao"),
                                                                QStringLiteral("sequencial_nota_entrada"), QString(), nota));
}

// Lets the user pick a return note and then fills the load as if the key had been typed.
void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TComponent*) {
  if (DBEditNotaRetorno->isVisible() && DBEditNotaRetorno->isEnabled())
    DBEditNotaRetorno->setFocus();
  // Offers the notes of suppliers that share their entity with the warehouse, leaving out those
  // already linked to a load. The warehouse id goes through qint64, so it is written into the text
  // as a plain integer with no decimals or exponent.
  const QString sql = QStringLiteral(
      "SELECT NE.NOTA_ENTRADA \"Numero Nota\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave         \", NE.DATA_EMISSAO \"Data Emissão\""
      " FROM ZORDA_MAT.NOTA_ENTRADA NE WHERE NE.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM ZORDA_MAT.FORNECEDOR F,"
      " ZORDA_VEN.ARMAZEM_EXPORTACAO A WHERE F.ID_ENTIDADE = A.ID_ENTIDADE AND A.ID_ARMAZEM_EXPORTACAO = %1)"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)")
                          .arg(qint64(numero("ID_ARMAZEM_EXPORTACAO")));
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(sql, 2, 1, 1, zorda::framework::pgWordSearch);
  // With no note chosen, the load is left as it was and does not enter edit.
  if (v.isNull() || !v.isValid())
    return;
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  campo("SEQUENCIAL_NOTA_ENTRADA").setValue(v);
  // Called directly because setting the field by code does not make the focus leave it, and the
  // number and date would stay those of the former note.
  DBEditNotaRetornoExit(DBEditNotaRetorno);
}

// Shows the imported boxes of the current load. The query is reopened with the load's number
// before the window appears, and Libera frees the window even if opening or showing it throws.
void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TComponent*) {
  auto* d = zorda::ui::create<TF_Faturamento_Detalhe_Romaneio_Remessa>(this);
  struct Libera {
    TF_Faturamento_Detalhe_Romaneio_Remessa* d;
    ~Libera() { d->Free(); }
  } libera{d};
  d->Q_Item_Pedido_Lote.close();
  d->Q_Item_Pedido_Lote.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  d->Q_Item_Pedido_Lote.open();
  d->ShowModal();
}

// Import, or undo the import in force.
void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TComponent*) {
  // 1.
  if (romaneio().state() == DataSetState::Edit || romaneio().state() == DataSetState::Insert)
    gravaEEdita();
  // 2.
  if (campo("SEQUENCIAL_NOTA_ENTRADA").isNull()) {
    // This refusal comes before Reabre exists, so the items are not read again.
    MessageDlg(QStringLiteral("É necessário informar a Nota de Retorno! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Read once, after the save above, so every statement of this click works on the same load.
  const double romaneioAtual = numero("SEQUENCIAL_ROMANEIO");
  // 12. Whatever happened, the items and their totals are read again, every order expanded.
  struct Reabre {
    // Declared ahead of the undo and the import, so it acts on every way out from here: undo,
    // missing layout, cancelled dialog, success and error. After a failure it runs once the
    // rollback is done, and so reads the restored items.
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() {
      e->Q_Item_Pedido.close();
      e->Q_Item_Pedido.open();
      e->abreTotalItem();
      e->grdPedidosArmazenagem->FullExpand();
    }
  } reabre{this};
  // 3. Undo: the block commits inside itself.
  if (B_importar->text() != kImportar) {
    auto q = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(:p_sequencial_romaneio); COMMIT; END;"));
    q->paramByName(QStringLiteral("p_sequencial_romaneio")).setAsFloat(romaneioAtual);
    q->execSql();
    // Reads the state after the block has committed, which brings back the import caption and
    // unlocks the return note.
    AtualizaEstadoImportacao();
    return;
  }
  // 4.
  ImportacaoRemessa importacao(romaneioAtual);
  // Checked before the transaction and the file dialog, so the user is not asked for a file that
  // could not be read.
  if (!importacao.carregaLayout(numero("ID_ARMAZEM_EXPORTACAO"))) {
    MessageDlg(QStringLiteral("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 5.
  zorda::data::Connection& db = DataModule_Library->Database1;
  // Remembers whether the transaction belongs to this click: a cancelled dialog rolls back just
  // its own and leaves one that was already open. From the try block on, commit and rollback act
  // on whichever transaction is open.
  const bool abriu = !db.inTransaction();
  if (abriu)
    db.startTransaction();
  QStringList escolhido;
  FileDialogRequest pedido;
  pedido.title = QStringLiteral("Arquivo Retorno");
  if (!MessageService::instance().fileDialog(pedido, escolhido) || escolhido.isEmpty()) {
    // Nothing was written: the transaction opened for the import goes.
    if (abriu && db.inTransaction())
      db.rollback();
    return;
  }
  // Lives outside the try block because the choice of message is made after the commit.
  bool obrigatorias = false;
  try {
    // 6.
    QFile arquivo(escolhido.first());
    if (!arquivo.open(QIODevice::ReadOnly))
      throw zorda::data::DataError(QStringLiteral("Não foi possível abrir o arquivo %1").arg(escolhido.first()));
    // Read once, so the bytes stored in the load are the same ones that are split into lines.
    const QByteArray conteudo = arquivo.readAll();
    // Stored before the lines are checked. AtualizaEstadoImportacao later finds the column filled,
    // because the connection sees its own uncommitted write, and so opens the lists of
    // inconsistencies.
    auto grava = novaQuery(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = :ARQUIVO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    grava->paramByName(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
    grava->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneioAtual);
    grava->execSql();
    // 7-8.
    importacao.importaLinhas(conteudo);
    // Must follow importaLinhas, which prepares the statement it uses.
    importacao.validaTotais();
    // 9.
    AtualizaEstadoImportacao();
    if (B_importar->text() != kImportar) {
      // A mandatory inconsistency does not throw: the file and its inconsistencies are still
      // committed so the user can look at them, but the load is not changed by IMPORTACAO_REMESSA.
      // The button then offers the undo, which has to come before another import.
      obrigatorias = !Q_InconsistenciasObrigatorias.isEmpty();
      if (obrigatorias) {
        B_Detalhes->setEnabled(false);
      } else {
        // Unlike the undo, this block has no COMMIT: it belongs to the transaction that step 10
        // ends, so a failure here also takes back the stored file.
        auto aplica = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(:p_sequencial_romaneio); END;"));
        aplica->paramByName(QStringLiteral("p_sequencial_romaneio")).setAsFloat(romaneioAtual);
        aplica->execSql();
        // Overrides the state update above, which disables the details on any inconsistency. With
        // none that is mandatory they are available, until the state is next read.
        B_Detalhes->setEnabled(true);
      }
    }
    // 10.
    if (db.inTransaction())
      db.commit();
  } catch (...) {
    // 11. Everything goes back, the stored file included: the tab offers the import again.
    if (db.inTransaction())
      db.rollback();
    // Must come after the rollback; before it, the query would still find the new file and show
    // the undo caption.
    AtualizaEstadoImportacao();
    // Puts a load left in browse back into edit, so the user can go on in the editor once the
    // error has been shown.
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    throw;
  }
  // Told after the commit: nobody's write waits while the user reads it.
  if (obrigatorias)
    MessageDlg(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
  else
    MessageDlg(QStringLiteral("Arquivo Importado com Sucesso! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

}  // namespace zorda::billing
