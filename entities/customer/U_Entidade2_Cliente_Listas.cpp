// The customer form's satellite lists: owners, delivery places, family/group, sales agents,
// collection instructions and species, occurrences, dependants, contacts and commercial sections;
// the map buttons and the coordinate filter of the addresses, and the opening of stored files.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Agente.h"
#include "entities/customer/U_Entidade2_Cliente_Anexo.h"
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Especie_Cobranca.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/customer/U_Entidade2_Cliente_Grupo.h"
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "entities/salesagent/U_Entidade2_Representante.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/Sistema.h"
#include "platform/engine/exact.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// For literals with accents, which are UTF-8 in the source.
QString t(const char* s) { return QString::fromUtf8(s); }
// The action a list button asks for. editor() handles kNovo and kAltera by name and treats any
// other value as a deletion, so a new action needs its own case there.
enum { kNovo, kAltera, kExclui };

// Insert counts as well as Edit, so a new row that was not posted yet is also saved or filled in
// by the callers.
bool emEdicao(const DataSet& q) { return q.state() == DataSetState::Edit || q.state() == DataSetState::Insert; }

QVariant valorSql(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// The same binding as valorSql, for a statement or PL/SQL block that gives no rows back.
void executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.execSql();
}

// A list's statements: the columns the insert writes, those the update writes, the key.
void escrita(zorda::data::UpdateSql& u, const char* tabela, const QStringList& insere, const QStringList& altera, const char* chave) {
  // For table T with insere A,B, altera B and chave A this builds INSERT INTO T (A, B) VALUES (:A,
  // :B), UPDATE T SET B = :B WHERE A = :OLD_A and DELETE FROM T WHERE A = :OLD_A. Parameter names
  // are the column names, so each column given here must exist under the same name in the list's
  // SELECT.
  QStringList vals, sets;
  for (const QString& c : insere)
    vals << u':' + c;
  for (const QString& c : altera)
    sets << c + QStringLiteral(" = :") + c;
  u.insertSql().setText(QStringLiteral("INSERT /*PRG#4358*/ INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(tabela), insere.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
  // The key: one column, or the columns of the table's own key ("A,B") where older rows lack the list's.
  QStringList onde;
  // A key of "A,B" becomes A = :OLD_A AND B = :OLD_B. OLD_ is the value as read, so a column may
  // stand both in the key and among the updated ones: the row is found by its former value and
  // then takes the new one. The agents, species and sections lists depend on this.
  for (const QString& c : QString::fromLatin1(chave).split(u','))
    onde << c + QStringLiteral(" = :OLD_") + c;
  const QString where = onde.join(QStringLiteral(" AND "));
  u.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ %1 SET %2 WHERE %3").arg(QLatin1String(tabela), sets.join(QStringLiteral(", ")), where));
  u.deleteSql().setText(QStringLiteral("DELETE /*PRG#4358*/ FROM %1 WHERE %2").arg(QLatin1String(tabela), where));
}

// Splits at commas without trimming, so the lists are written with no spaces around the names.
// Empty parts are skipped, and a trailing comma adds no nameless column.
QStringList colunas(const char* lista) { return QString::fromLatin1(lista).split(u',', Qt::SkipEmptyParts); }

// The modulus-11 check digits of a CNPJ (fourteen digits).
bool cnpjDigitosValidos(const QString& texto) {
  // Punctuation is dropped first, so 14 digits count however the number was formatted. The first
  // 12 digits give the 13th, and those 13 together give the 14th.
  QString d;
  for (QChar c : texto)
    if (c.isDigit())
      d += c;
  if (d.size() != 14)
    return false;
  // Computes the check digit of the first n digits. Starting at pesos[13 - n] makes the last digit
  // weigh 2 in both passes: 12 digits begin at weight 5, 13 at weight 6. For 112223330001 the sum
  // is 102, and 102 % 11 = 3 gives 8. With that 8 appended the sum is 120, and 120 % 11 = 10 gives
  // 1, so the number must end in 81.
  const auto digito = [&](int n) {
    static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < n; ++i)
      soma += (d[i].digitValue()) * pesos[13 - n + i];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
  };
  return digito(12) == d[12].digitValue() && digito(13) == d[13].digitValue();
}

// A coordinate as its edit shows it: a number with its decimal point, the text otherwise.
QString textoCoordenada(const zorda::data::Field& f) {
  // A null coordinate gives an empty text, which AbreMapa answers with its warning instead of
  // opening a map.
  if (f.isNull())
    return QString();
  bool ok = false;
  const double v = f.value().toDouble(&ok);
  // QString::number writes a decimal point in any locale, which a map query needs. Fifteen
  // significant digits hide the binary noise of a double: -46.6333 stays -46.6333. A column that
  // is already text is passed on as it was typed, just trimmed.
  if (ok && f.value().typeId() != QMetaType::QString)
    return QString::number(v, 'g', 15);
  return f.asString().trimmed();
}

void pinta(QWidget* w, bool vermelho) {
  Q_UNUSED(w);
  Q_UNUSED(vermelho);
}

}  // namespace

// ------------------------------------------------------------------ building

void TF_Entidade2_Cliente::criaListas() {
  // Each list follows the same steps: its buttons and grid are made, its query gets the SELECT and
  // the write statements, its dataset events set the defaults and rules, and its buttons get their
  // handlers. Nothing is opened here; abreListas does that. Work on the controls of most sheets
  // sits in addContents blocks, which may run after this method has returned, so those blocks copy
  // the local lambdas they use, and the block that makes a control must be added before the one
  // that wires it.
  auto* db = &DataModule_Library->Database1;
  // b is a generic reference because the button members are not all plain pointers:
  // sbEditFamiliaGrupo, for one, has a built() test. The lambda uses nothing local but its
  // arguments, so a copy of it still works when a sheet is built after criaListas has ended.
  // Adding a captured local by reference would break that.
  const auto botao = [&](QWidget* pai, QBoxLayout* linha, auto& b, const char* nome, const char* texto) {
    b = new TSpeedButton(this, pai, QLatin1String(nome), t(texto));
    linha->addWidget(b);
  };
  // For the lists edited in a form of their own: the grid is read-only and changes come through
  // the buttons. The contacts and sections grids are made without it because they are typed in
  // directly. Like botao, it may be called after criaListas has returned.
  const auto grade = [&](QWidget* pai, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> cols) {
    auto* g = new TDBGrid(this, pai, QLatin1String(nome));
    g->setColumns(std::move(cols));
    g->setDataSource(ds);
    g->ReadOnly = true;
    return g;
  };
  // Cached updates hold posted rows in memory until applyUpdates sends them through u, so each
  // path that posts or deletes must also apply. The lambda holds db by reference and is therefore
  // called directly in criaListas, not from an addContents block.
  const auto lista = [&](Query& q, zorda::data::UpdateSql& u, const QString& sql) {
    q.setConnection(db);
    q.sql().setText(sql);
    q.setCachedUpdates(true);
    q.setUpdateObject(&u);
  };
  // Botao is the pointer's value at the time the menu is built, so a menu call has to come after
  // its buttons were created.
  struct Item {
    const char* Caption;
    TShortCut Atalho;
    TSpeedButton* Botao;
  };
  // The same three shortcuts serve the lists' menus. Deleting takes Ctrl with Delete, so the bare
  // key does not start a deletion.
  const TShortCut insere = ShortCut(VK_INSERT), modifica = ShortCut(VK_RETURN), exclui = ShortCut(VK_DELETE, Qt::ControlModifier);
  // Each list's popup items and its double click only click its buttons, and only enabled ones.
  const auto menu = [this](TCustomDBGrid* grid, std::initializer_list<Item> itens, TSpeedButton* duplo) {
    // Menu and items are named after their grid, as in DBGrid10Popup and DBGrid10Item1. The form
    // owns the menus of many grids, and the grid's name keeps their object names apart.
    auto* m = new TPopupMenu(this, grid->objectName() + QStringLiteral("Popup"));
    int n = 0;
    for (const Item& i : itens) {
      auto* item = new TMenuItem(this, m, grid->objectName() + QStringLiteral("Item%1").arg(++n), t(i.Caption), i.Atalho);
      // The pointer is copied out because the list of items ends with this call, long before a
      // click.
      TSpeedButton* b = i.Botao;
      item->OnClick = [b](TComponent*) {
        if (b->isEnabled())
          b->Click();
      };
    }
    grid->PopupMenu = m;
    // A null duplo leaves the grid without a double click; the sections grid passes it because its
    // cells are edited in place.
    if (duplo)
      grid->OnDblClick = [duplo](TComponent*) {
        if (duplo->isEnabled())
          duplo->Click();
      };
  };
  const QStringList semSentido;
  // The lists whose editor opens whatever the customer's save gives: a check that stopped the save
  // has said why, and the action goes on.
  const auto salvaSeguindo = [this] {
    // GravaDados can stop in two ways, by returning false or by a silent abort, and both let the
    // caller go on. Any other exception, such as a database error, still reaches the user. Callers
    // must look at editando() afterwards, since the save may have ended the edit.
    try {
      GravaDados();
    } catch (...) {
      if (!isSilentAbort(std::current_exception()))
        throw;
    }
  };

  // ---- owners
  {
    // tsDadosPessoais must already have a QGridLayout; the owners box is put in the row after its
    // last one, across four columns. This box is built right away, not in an addContents block,
    // because the owners are also opened right away in abreListas.
    auto* g = static_cast<QGridLayout*>(tsDadosPessoais->layout());
    auto* caixa = new TGroupBox(this, tsDadosPessoais, QStringLiteral("gbProprietarios"), t("Proprietários"));
    auto* v = new QVBoxLayout(caixa);
    DBGrid10 = grade(caixa, "DBGrid10", &DS_Proprietario,
                     {readOnlyColumn("NOME", "Nome", 240), readOnlyColumn("CPF", "CPF/CNPJ", 130),
                      readOnlyColumn("PERCENTUAL", "Percentual", 80), readOnlyColumn("DATA_ENTRADA", "Data Entrada", 100)});
    v->addWidget(DBGrid10);
    auto* h = new QHBoxLayout();
    botao(caixa, h, B_ADICIONA2, "B_ADICIONA2", "Adiciona");
    botao(caixa, h, B_MODIFICA2, "B_MODIFICA2", "Modifica");
    botao(caixa, h, B_EXCLUI2, "B_EXCLUI2", "Exclui");
    h->addStretch();
    v->addLayout(h);
    g->addWidget(caixa, g->rowCount(), 0, 1, 4);
  }
  // The customer's code is written by the insert but left out of the update, so editing an owner
  // cannot move the row to another customer.
  lista(Q_Entidade2_Proprietario, upd_Proprietario,
        QStringLiteral("SELECT /*PRG#4358*/ P.ID_CLIENTE_PROPRIETARIO, P.CODIGO_CLIENTE, P.NOME, P.CPF, P.PERCENTUAL, P.DATA_ENTRADA"
                       " FROM ZORDA_FIN.CLIENTE_PROPRIETARIO P WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY P.NOME"));
  escrita(upd_Proprietario, "ZORDA_FIN.CLIENTE_PROPRIETARIO", colunas("ID_CLIENTE_PROPRIETARIO,CODIGO_CLIENTE,NOME,CPF,PERCENTUAL,DATA_ENTRADA"),
          colunas("NOME,CPF,PERCENTUAL,DATA_ENTRADA"), "ID_CLIENTE_PROPRIETARIO");
  // Done after each opening, when the fields are there to take a format.
  Q_Entidade2_Proprietario.afterOpen = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("PERCENTUAL")).setDisplayFormat(QStringLiteral("##0.00"));
  };
  // The key comes from the sequence as soon as the row is started, and the share starts at 0 so
  // that the sum in proprietarioAntesDeGravar has a number to add.
  Q_Entidade2_Proprietario.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("ID_CLIENTE_PROPRIETARIO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_PROPRIETARIO")));
    ds.fieldByName(QStringLiteral("PERCENTUAL")).setValue(0);
  };
  Q_Entidade2_Proprietario.beforePost = [this](DataSet& ds) { proprietarioAntesDeGravar(ds); };
  DBGrid10->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid10, c); };
  // An owner belongs to a saved customer, so a customer being edited is saved first. If that save
  // is refused, the customer goes back to edit and no owner is added. After a good save the
  // customer is put in edit again, which leaves the form as the user had it.
  B_ADICIONA2->OnClick = [this](TComponent*) {
    if (editando() && !GravaDados()) {
      qryCliente.edit();
      return;
    }
    if (!editando())
      qryCliente.edit();
    // The save may have given the customer its code: every list of the credit tab follows it.
    reabreCredito();
    abreLista(Q_Entidade2_Proprietario, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // A new owner has no share in the table yet, so there is nothing for proprietarioAntesDeGravar
    // to take off the stored sum. Without this reset, the value left by an earlier edit would be
    // subtracted.
    old_percentual = 0;
    editor<TF_Entidade2_Cliente_Proprietario>(Q_Entidade2_Proprietario, kNovo);
  };
  B_MODIFICA2->OnClick = [this](TComponent*) {
    if (!Q_Entidade2_Proprietario.isActive() || Q_Entidade2_Proprietario.isEmpty())
      return;
    // The share as stored, read before the editor can change it. The rule subtracts it from the
    // table's sum, which still contains this row. The test above must come first, because there is
    // no current share to read in a closed or empty list.
    old_percentual = Q_Entidade2_Proprietario.fieldByName(QStringLiteral("PERCENTUAL")).asFloat();
    editor<TF_Entidade2_Cliente_Proprietario>(Q_Entidade2_Proprietario, kAltera);
  };
  B_EXCLUI2->OnClick = [this](TComponent*) { editor<TF_Entidade2_Cliente_Proprietario>(Q_Entidade2_Proprietario, kExclui); };
  menu(DBGrid10, {{"Adiciona", insere, B_ADICIONA2}, {"Modifica", modifica, B_MODIFICA2}, {"Exclui", exclui, B_EXCLUI2}}, B_MODIFICA2);

  // ---- delivery places, the coordinates and the map buttons of the addresses
  tsEnderecoCobranca->addContents([=, this] {
    // This sheet must come with a QGridLayout. l is the next free row, and it moves on with each
    // map line and with the delivery box below them.
    auto* g = static_cast<QGridLayout*>(tsEnderecoCobranca->layout());
    int l = g->rowCount();
    // Binds an edit to a coordinate column of the customer and filters its keys. The handler
    // passes the text as it stands before the key is taken, which FiltraCoordenada needs to refuse
    // a second point or a late minus sign.
    const auto coordenada = [&](const char* nome, const char* campo) {
      auto* e = new TDBEdit(this, tsEnderecoCobranca, QLatin1String(nome));
      e->setDataSource(&dsCliente);
      e->setDataField(QLatin1String(campo));
      e->OnKeyPress = [e](TComponent*, QChar& k) { FiltraCoordenada(k, e->text()); };
      return e;
    };
    dbeLatitude = coordenada("dbeLatitude", "LATITUDE");
    dbeLongitude = coordenada("dbeLongitude", "LONGITUDE");
    dbeLatitudeCobranca = coordenada("dbeLatitudeCobranca", "LATITUDE_COBRANCA");
    dbeLongitudeCobranca = coordenada("dbeLongitudeCobranca", "LONGITUDE_COBRANCA");
    btnMapsPrincipal = new TSpeedButton(this, tsEnderecoCobranca, QStringLiteral("btnMapsPrincipal"), QStringLiteral("Mapa"));
    btnMapsCobranca = new TSpeedButton(this, tsEnderecoCobranca, QStringLiteral("btnMapsCobranca"), QStringLiteral("Mapa"));
    for (TSpeedButton* b : std::initializer_list<TSpeedButton*>{btnMapsPrincipal, btnMapsCobranca})
      b->setToolTip(t("Visualizar Localização"));
    // Puts the label in column 0 and both edits with their button in columns 1 to 3, then advances
    // l. The two calls below therefore take consecutive rows, and the delivery box the one after
    // them.
    const auto linhaMapa = [&](const char* rotulo, TDBEdit* la, TDBEdit* lo, TSpeedButton* b) {
      g->addWidget(new TLabel(this, tsEnderecoCobranca, QString(), t(rotulo)), l, 0);
      auto* h = new QHBoxLayout();
      h->addWidget(la);
      h->addWidget(lo);
      h->addWidget(b);
      g->addLayout(h, l++, 1, 1, 3);
    };
    linhaMapa("Principal (Latitude / Longitude)", dbeLatitude, dbeLongitude, btnMapsPrincipal);
    linhaMapa("Cobrança (Latitude / Longitude)", dbeLatitudeCobranca, dbeLongitudeCobranca, btnMapsCobranca);
    auto* caixa = new TGroupBox(this, tsEnderecoCobranca, QStringLiteral("gbLocalEntrega"), QStringLiteral("Local de Entrega"));
    auto* v = new QVBoxLayout(caixa);
    view_LocalEntrega = new TcxGridDBBandedTableView(this, caixa, QStringLiteral("view_LocalEntrega"));
    // The SELECT supplies MAPA as a constant blank, so the column carries no data and exists for
    // its button. It is absent from the written columns for the same reason.
    TColumn mapa = readOnlyColumn("MAPA", "Mapa", 50);
    mapa.CellButton = true;
    mapa.ButtonHint = t("Visualizar Localização");
    view_LocalEntrega->setColumns({readOnlyColumn("CODIGO_LOCAL", "Código", 60), readOnlyColumn("CEP", "CEP", 80),
                                   readOnlyColumn("ENDERECO", "Endereço", 200), readOnlyColumn("NUMERO", "Número", 60),
                                   readOnlyColumn("BAIRRO", "Bairro", 120), readOnlyColumn("CIDADE", "Cidade", 120),
                                   readOnlyColumn("UF", "UF", 40), readOnlyColumn("LATITUDE", "Latitude", 90),
                                   readOnlyColumn("LONGITUDE", "Longitude", 90), mapa});
    view_LocalEntrega->setDataSource(&dsLocalEntrega);
    view_LocalEntrega->ReadOnly = true;
    v->addWidget(view_LocalEntrega);
    auto* h = new QHBoxLayout();
    botao(caixa, h, SpeedButton2, "SpeedButton2", "&Adiciona");
    botao(caixa, h, SpeedButton4, "SpeedButton4", "&Modifica");
    botao(caixa, h, SpeedButton5, "SpeedButton5", "&Exclui");
    h->addStretch();
    v->addLayout(h);
    g->addWidget(caixa, l++, 0, 1, 4);
  });
  tsEnderecoCobranca->addContents([this] {
  // The texts are read at the click, so coordinates just typed open on the map before the customer
  // is saved.
  btnMapsPrincipal->OnClick = [this](TComponent*) { AbreMapa(dbeLatitude->text(), dbeLongitude->text()); };
  btnMapsCobranca->OnClick = [this](TComponent*) { AbreMapa(dbeLatitudeCobranca->text(), dbeLongitudeCobranca->text()); };
  });
  lista(qryLocalEntrega, updLocalEntrega,
        QStringLiteral("SELECT /*PRG#4366*/ L.SEQUENCIAL_LOCAL_ENTREGA, L.CODIGO_CLIENTE, L.CODIGO_LOCAL, L.CODIGO_CIDADE, L.UF, L.ENDERECO,"
                       " L.NUMERO, L.BAIRRO, L.CIDADE, L.CEP, L.TELEFONE, L.CNPJ_COBRANCA, L.INSCRICAO_ESTADUAL, L.NUMERO_MATRICULA,"
                       " L.ITINERARIO, L.RAZAO_SOCIAL, L.LATITUDE, L.LONGITUDE, L.PONTO_REFERENCIA, ' ' MAPA"
                       " FROM ZORDA_FIN.LOCAL_ENTREGA L WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA"));
  {
    const char* cols = "SEQUENCIAL_LOCAL_ENTREGA,CODIGO_CLIENTE,CODIGO_LOCAL,CODIGO_CIDADE,UF,ENDERECO,NUMERO,BAIRRO,CIDADE,CEP,TELEFONE,"
                       "CNPJ_COBRANCA,INSCRICAO_ESTADUAL,NUMERO_MATRICULA,ITINERARIO,RAZAO_SOCIAL,LATITUDE,LONGITUDE,PONTO_REFERENCIA";
    // The key has to stay first in cols: removeFirst takes it out of the updated columns, while
    // the insert keeps the full list. Everything else, the customer's code included, is both
    // inserted and updated.
    QStringList altera = colunas(cols);
    altera.removeFirst();
    escrita(updLocalEntrega, "ZORDA_FIN.LOCAL_ENTREGA", colunas(cols), altera, "SEQUENCIAL_LOCAL_ENTREGA");
    // escrita writes the tag PRG#4358 into its statements. They are retagged here to match this
    // list's own SELECT, which carries PRG#4366.
    for (auto* u : {&updLocalEntrega.insertSql(), &updLocalEntrega.modifySql(), &updLocalEntrega.deleteSql()})
      u->setText(u->text().replace(QStringLiteral("/*PRG#4358*/"), QStringLiteral("/*PRG#4366*/")));
  }
  // The masks need the fields, so they are set after opening. The UF mask takes letters and turns
  // them to upper case. In the CEP mask the 1 keeps the literal hyphen in the stored value, so a
  // code is kept in the form 00000-000.
  qryLocalEntrega.afterOpen = [](DataSet& ds) {
    ds.fieldByName(QStringLiteral("UF")).setEditMask(QStringLiteral(">ll"));
    ds.fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000\\-000;1;_"));
  };
  qryLocalEntrega.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // One sequence number serves twice: as the key and, in text, as the first CODIGO_LOCAL offered
    // to the user. Format 'f' with no decimals writes 1234567 in full, where the default format
    // would give 1.23457e+06.
    const double n = ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_LOCAL_ENTREGA"));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(n);
    ds.fieldByName(QStringLiteral("CODIGO_LOCAL")).setValue(QString::number(n, 'f', 0));
  };
  tsEnderecoCobranca->addContents([=, this] {
  view_LocalEntrega->OnCellButtonClick = [this](TComponent*, int) {
    // The values come from the row the list stands on, through textoCoordenada so that numeric
    // columns reach the map with a decimal point.
    AbreMapa(textoCoordenada(qryLocalEntrega.fieldByName(QStringLiteral("LATITUDE"))),
             textoCoordenada(qryLocalEntrega.fieldByName(QStringLiteral("LONGITUDE"))));
  };
  // Shared by the three buttons. Adding and changing first save a customer being edited, go on
  // even if the save was refused, return the customer to edit and read the places again under its
  // current code. A deletion skips all that.
  const auto localEntrega = [this, salvaSeguindo](int acao) {
    if (acao != kExclui && editando()) {
      salvaSeguindo();
      if (!editando())
        qryCliente.edit();
      abreLista(qryLocalEntrega, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    }
    // editor() would return without a word on an empty list, so the message is given here first.
    if (acao == kExclui && (!qryLocalEntrega.isActive() || qryLocalEntrega.isEmpty())) {
      MessageBox(t("Não existe nenhum registro para ser excluído!"), QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
      return;
    }
    try {
      editor<TF_Entidade2_Cliente_Local_Entrega>(qryLocalEntrega, acao);
    } catch (...) {
      // The user must not believe the place was saved: the error is shown, the list read again.
      abreLista(qryLocalEntrega, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      throw;
    }
  };
  SpeedButton2->OnClick = [localEntrega](TComponent*) { localEntrega(kNovo); };
  SpeedButton4->OnClick = [localEntrega](TComponent*) { localEntrega(kAltera); };
  SpeedButton5->OnClick = [localEntrega](TComponent*) { localEntrega(kExclui); };
  menu(view_LocalEntrega, {{"&Adiciona", insere, SpeedButton2}, {"&Modifica", modifica, SpeedButton4}, {"&Exclui", exclui, SpeedButton5}},
       SpeedButton4);
  });
  qryDelLocalEntrega.setConnection(db);
  qryDelLocalEntrega.sql().setText(QStringLiteral("DELETE /*PRG#4366*/ FROM ZORDA_FIN.LOCAL_ENTREGA WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"
                                                  " AND CODIGO_LOCAL = :CODIGO_LOCAL"));

  // ---- family/group
  tsFamiliaGrupo->addContents([=, this] {
    // This sheet must already have a QVBoxLayout; the buttons are added below what is in it.
    auto* v = static_cast<QVBoxLayout*>(tsFamiliaGrupo->layout());
    auto* h = new QHBoxLayout();
    botao(tsFamiliaGrupo, h, sbInsFamiliaGrupo, "sbInsFamiliaGrupo", "&Adiciona");
    botao(tsFamiliaGrupo, h, sbEditFamiliaGrupo, "sbEditFamiliaGrupo", "&Modifica");
    botao(tsFamiliaGrupo, h, sbDelFamiliaGrupo, "sbDelFamiliaGrupo", "&Exclui");
    h->addStretch();
    v->addLayout(h);
  });
  qryDelGrupoCliente.setConnection(db);
  // A group row is identified by customer, family and group together. The parameters carry the
  // column names, which lets the delete button fill all three in one loop from the current row.
  qryDelGrupoCliente.sql().setText(QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"
                                                  " AND CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO"));
  {
    // The buttons follow the rows once they are built; their build sets them from the rows.
    const auto comLinhas = [this](DataSet&) {
      // The query can open or close before the sheet has been built, and then there are no buttons
      // to set yet. The block added below runs the same rule once they exist, so neither order
      // leaves them in the wrong state.
      if (!sbEditFamiliaGrupo.built())
        return;
      // The order of the tests matters: this also runs after the query has closed, when asking for
      // its rows makes no sense.
      const bool linhas = qryGrupoCliente.isActive() && !qryGrupoCliente.isEmpty();
      sbEditFamiliaGrupo->setEnabled(linhas);
      sbDelFamiliaGrupo->setEnabled(linhas);
    };
    qryGrupoCliente.afterOpen = comLinhas;
    qryGrupoCliente.afterClose = comLinhas;
    qryGrupoCliente.afterDelete = comLinhas;
    // Must be added after the block that creates the buttons, since it sets them as soon as it
    // runs.
    tsFamiliaGrupo->addContents([this, comLinhas] { comLinhas(qryGrupoCliente); });
  }
  tsFamiliaGrupo->addContents([=, this] {
  // Opens the group editor on one family and group. The editor keeps its own data, loaded by
  // PreparaDetalhe before it is shown, so this list sees a change when it is read again. On
  // success the caller does that; on an error it is done here, so that the grid shows what is
  // stored before the error goes on.
  const auto mostraGrupo = [this](int familia, int grupo, bool insere) {
    auto* e = zorda::ui::create<TF_Entidade2_Cliente_Grupo>(this);
    F_Entidade2_Cliente_Grupo = e;
    try {
      e->PreparaDetalhe(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), familia, grupo, insere);
      e->ShowModal();
    } catch (...) {
      e->Free();
      abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      throw;
    }
    e->Free();
  };
  sbInsFamiliaGrupo->OnClick = [this, mostraGrupo](TComponent*) {
    if (editando() && !GravaDados()) {
      qryCliente.edit();
      return;
    }
    if (!editando())
      qryCliente.edit();
    // A new row has no family or group yet, so -1 stands for both and the last argument asks for
    // an insert.
    mostraGrupo(-1, -1, true);
    abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  sbEditFamiliaGrupo->OnClick = [this, mostraGrupo](TComponent*) {
    if (!sbEditFamiliaGrupo->isEnabled())
      return;
    // Both codes are read before the dialog opens, because the list is read again afterwards and
    // loses its place. They then serve to return to the same row; if the pair no longer exists,
    // locate finds nothing.
    const int familia = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger();
    const int grupo = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger();
    mostraGrupo(familia, grupo, false);
    abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    qryGrupoCliente.locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), QVariantList{familia, grupo});
  };
  sbDelFamiliaGrupo->OnClick = [this](TComponent*) {
    if (!sbDelFamiliaGrupo->isEnabled())
      return;
    // The two-text form of arg replaces both marks in one pass. With two chained calls, a family
    // description that contained %2 would itself be replaced.
    if (MessageBox(QStringLiteral("Deseja excluir esta linha (família %1 e grupo %2)?")
                       .arg(qryGrupoCliente.fieldByName(QStringLiteral("DESCRICAO_FAMILIA")).asString(),
                            qryGrupoCliente.fieldByName(QStringLiteral("DESCRICAO_GRUPO")).asString()),
                   QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // The row is deleted by a statement of its own, not through the list's cache, so the list must
    // be read again for the row to leave the grid.
    for (const char* p : {"CODIGO_CLIENTE", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
      qryDelGrupoCliente.paramByName(QLatin1String(p)).setValue(qryGrupoCliente.fieldByName(QLatin1String(p)).value());
    qryDelGrupoCliente.execSql();
    abreLista(qryGrupoCliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  menu(dbgGrupoCliente, {{"&Adiciona", insere, sbInsFamiliaGrupo}, {"&Modifica", modifica, sbEditFamiliaGrupo}, {"&Exclui", exclui, sbDelFamiliaGrupo}},
       sbEditFamiliaGrupo);
  });

  // ---- sales agents
  TbsCliente_Repres->addContents([=, this] {
    // As on the family sheet, a QVBoxLayout must already be there, and DBGrid1 exists too: here it
    // just gets its columns.
    auto* v = static_cast<QVBoxLayout*>(TbsCliente_Repres->layout());
    auto* h = new QHBoxLayout();
    botao(TbsCliente_Repres, h, SpeedButton1, "SpeedButton1", "Adiciona");
    botao(TbsCliente_Repres, h, SpeedButton8, "SpeedButton8", "Modifica");
    botao(TbsCliente_Repres, h, SpeedButton3, "SpeedButton3", "Exclui");
    botao(TbsCliente_Repres, h, SpeedButton17, "SpeedButton17", "Detalhes");
    h->addStretch();
    v->addLayout(h);
    DBGrid1->setColumns({readOnlyColumn("CODIGO_REPRESENTANTE", "Agente", 70), readOnlyColumn("FANTASIA", "Nome", 220),
                         readOnlyColumn("DESCRICAO_PERIODICIDADE", "Periodicidade", 90), readOnlyColumn("DESC_DIA_VISITA", "Dia", 80),
                         readOnlyColumn("DESC_DIA_VISITA2", "Dia 2", 80), readOnlyColumn("DIA_MES_VISITA", "Dia Mês", 60),
                         readOnlyColumn("ROTA_VISITA", "Rota", 60), readOnlyColumn("SEQUENCIA_VISITA", "Sequência", 70),
                         readOnlyColumn("MEDIA_COMPRA", "Média Compra", 100), readOnlyColumn("LIMITE_PEDIDO", "Limite Pedido", 100)});
  });
  // Ended links are filtered out by DATA_EXCLUSAO IS NULL, which is what makes a row vanish once
  // the delete button has dated it. The DECODE texts are for display and are not written back; a
  // periodicity or day outside the listed codes shows as empty. The day numbers run from 1 for
  // Domingo to 7 for Sábado and must agree with the table in beforePost.
  Q_ClienteRepresentante.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE, CR.PERIODICIDADE_VISITA,"
      " CR.ROTA_VISITA, CR.SEQUENCIA_VISITA, CR.MEDIA_COMPRA, CR.LIMITE_PEDIDO, CR.DIA_VISITA, CR.DIA_VISITA2, CR.DIA_MES_VISITA,"
      " CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, E.FANTASIA, E.ID_ENTIDADE,"
      " DECODE(CR.PERIODICIDADE_VISITA, 'S', 'Semanal', 'B', 'Bi-Semanal', 'Q', 'Quinzenal', 'M', 'Mensal', 'D', 'Diário')"
      " DESCRICAO_PERIODICIDADE,"
      " DECODE(CR.DIA_VISITA, 1, 'Domingo', 2, 'Segunda', 3, 'Terça', 4, 'Quarta', 5, 'Quinta', 6, 'Sexta', 7, 'Sábado') DESC_DIA_VISITA,"
      " DECODE(CR.DIA_VISITA2, 1, 'Domingo', 2, 'Segunda', 3, 'Terça', 4, 'Quarta', 5, 'Quinta', 6, 'Sexta', 7, 'Sábado')"
      " DESC_DIA_VISITA2"
      " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = CR.CODIGO_REPRESENTANTE"
      " WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL ORDER BY CR.CODIGO_REPRESENTANTE"));
  Q_ClienteRepresentante.setCachedUpdates(true);
  Q_ClienteRepresentante.setUpdateObject(&updClienteRepresentante);
  // The insert leaves out DATA_EXCLUSAO and USUARIO_EXCLUSAO, so a new link starts open; the
  // update includes them because ending a link is an update. The key is customer and agent, not
  // the row's id. As the agent is also an updated column, changing it works through
  // :OLD_CODIGO_REPRESENTANTE.
  escrita(updClienteRepresentante, "ZORDA_FIN.CLIENTE_REPRESENTANTE",
          colunas("ID_CLIENTE_REPRESENTANTE,CODIGO_CLIENTE,CODIGO_REPRESENTANTE,PERIODICIDADE_VISITA,ROTA_VISITA,SEQUENCIA_VISITA,"
                  "MEDIA_COMPRA,LIMITE_PEDIDO,DIA_VISITA,DIA_VISITA2,DIA_MES_VISITA"),
          colunas("CODIGO_REPRESENTANTE,PERIODICIDADE_VISITA,ROTA_VISITA,SEQUENCIA_VISITA,MEDIA_COMPRA,LIMITE_PEDIDO,DIA_VISITA,"
                  "DIA_VISITA2,DIA_MES_VISITA,DATA_EXCLUSAO,USUARIO_EXCLUSAO"),
          "CODIGO_CLIENTE,CODIGO_REPRESENTANTE");
  Q_ClienteRepresentante.afterOpen = [](DataSet& ds) {
    for (const char* c : {"MEDIA_COMPRA", "LIMITE_PEDIDO"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  // The code 'S' and its text are set together, because DESCRICAO_PERIODICIDADE is computed by the
  // SELECT and would stay empty on a row that has not been read back.
  Q_ClienteRepresentante.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_REPRESENTANTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("PERIODICIDADE_VISITA")).setValue(QStringLiteral("S"));
    ds.fieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).setValue(QStringLiteral("Semanal"));
    ds.fieldByName(QStringLiteral("MEDIA_COMPRA")).setValue(0);
    ds.fieldByName(QStringLiteral("LIMITE_PEDIDO")).setValue(0);
  };
  // The day is chosen by name, but its number is what gets stored. "Quarta" is found at i = 3 and
  // stores 4, the value the SELECT's DECODE turns back into "Quarta". The same is done for the
  // second day.
  Q_ClienteRepresentante.beforePost = [](DataSet& ds) {
    static const char* const dias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    for (auto [nome, numero] : {std::pair{"DESC_DIA_VISITA", "DIA_VISITA"}, std::pair{"DESC_DIA_VISITA2", "DIA_VISITA2"}}) {
      const QString dia = ds.fieldByName(QLatin1String(nome)).asString();
      for (int i = 0; i < 7; ++i)
        if (dia == t(dias[i]))
          ds.fieldByName(QLatin1String(numero)).setValue(i + 1);
    }
  };
  TbsCliente_Repres->addContents([=, this] {
  const auto agente = [this](int acao) {
    // Asked before every action, adding included; a refusal ends here without a further message
    // from this code.
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente())
      return;
    if (acao == kNovo) {
      // A link needs a saved customer, so a refused save stops the adding and returns the customer
      // to edit. Changing and ending a link do not save the customer.
      if (editando() && !GravaDados()) {
        qryCliente.edit();
        return;
      }
      if (!editando())
        qryCliente.edit();
      abreLista(Q_ClienteRepresentante, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      editor<TF_Entidade2_Cliente_Agente>(Q_ClienteRepresentante, kNovo);
      // Read again so that the joined and computed columns, such as the agent's name, come from
      // the database.
      abreLista(Q_ClienteRepresentante, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      return;
    }
    if (!Q_ClienteRepresentante.isActive() || Q_ClienteRepresentante.isEmpty())
      return;
    if (acao == kAltera) {
      editor<TF_Entidade2_Cliente_Agente>(Q_ClienteRepresentante, kAltera);
      return;
    }
    // A link is never deleted: it is ended with its date and user.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    // The date and user come from the database session, not from the workstation, so links ended
    // on different machines follow one clock.
    Query agora(&DataModule_Library->Database1);
    agora.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ SYSDATE DATA, USER USUARIO FROM DUAL"));
    agora.open();
    // The ending goes out as an ordinary UPDATE: the row is edited, posted to the cache and
    // applied. If applying fails, cancelUpdates gives the row back the values it was read with, so
    // the grid does not show an ending that was not stored.
    Q_ClienteRepresentante.edit();
    Q_ClienteRepresentante.fieldByName(QStringLiteral("DATA_EXCLUSAO")).setValue(agora.fieldByName(QStringLiteral("DATA")).value());
    Q_ClienteRepresentante.fieldByName(QStringLiteral("USUARIO_EXCLUSAO")).setValue(agora.fieldByName(QStringLiteral("USUARIO")).value());
    Q_ClienteRepresentante.post();
    try {
      Q_ClienteRepresentante.applyUpdates();
    } catch (...) {
      Q_ClienteRepresentante.cancelUpdates();
      throw;
    }
    Q_ClienteRepresentante.commitUpdates();
    // With its date set the link no longer meets the list's filter, and this reading removes it
    // from the grid.
    abreLista(Q_ClienteRepresentante, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  SpeedButton1->OnClick = [agente](TComponent*) { agente(kNovo); };
  SpeedButton8->OnClick = [agente](TComponent*) { agente(kAltera); };
  SpeedButton3->OnClick = [agente](TComponent*) { agente(kExclui); };
  SpeedButton17->OnClick = [this](TComponent* s) { SpeedButton17Click(s); };
  menu(DBGrid1, {{"Adiciona", insere, SpeedButton1}, {"Modifica", modifica, SpeedButton8}, {"Exclui", exclui, SpeedButton3}}, SpeedButton8);
  });

  // ---- collection instructions
  TsInstrucaoCobranca->addContents([=, this] {
    // This sheet comes without a layout, unlike the agents' sheet, so one is created for it.
    auto* v = new QVBoxLayout(TsInstrucaoCobranca);
    DBGrid6 = grade(TsInstrucaoCobranca, "DBGrid6", &DS_Instrucao_Cliente,
                    {readOnlyColumn("CODIGO_INSTRUCAO_COBRANCA", "Instrução", 70), readOnlyColumn("DESCRICAO", "Descrição", 260),
                     readOnlyColumn("COMPLEMENTO", "Complemento", 200)});
    v->addWidget(DBGrid6);
    auto* h = new QHBoxLayout();
    botao(TsInstrucaoCobranca, h, SpeedButton7, "SpeedButton7", "&Adiciona");
    botao(TsInstrucaoCobranca, h, SpeedButton9, "SpeedButton9", "&Modifica");
    botao(TsInstrucaoCobranca, h, SpeedButton10, "SpeedButton10", "&Exclui");
    h->addStretch();
    v->addLayout(h);
  });
  // The left join keeps an instruction of the customer on the list even if its entry in
  // INSTRUCAO_COBRANCA is gone; the description is then empty. The order by id shows the
  // instructions in the order of their keys, whatever their codes.
  lista(Q_Instrucao_Cliente, upd_Instrucao_Cliente,
        QStringLiteral("SELECT /*PRG#4358*/ I.ID_INSTRUCAO_CLIENTE, I.CODIGO_CLIENTE, I.CODIGO_INSTRUCAO_COBRANCA, I.COMPLEMENTO,"
                       " C.RAZAO_SOCIAL, IC.DESCRICAO FROM ZORDA_FIN.INSTRUCAO_CLIENTE I"
                       " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = I.CODIGO_CLIENTE"
                       " LEFT JOIN ZORDA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"
                       " WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY I.ID_INSTRUCAO_CLIENTE"));
  escrita(upd_Instrucao_Cliente, "ZORDA_FIN.INSTRUCAO_CLIENTE",
          colunas("ID_INSTRUCAO_CLIENTE,CODIGO_CLIENTE,CODIGO_INSTRUCAO_COBRANCA,COMPLEMENTO"),
          colunas("CODIGO_INSTRUCAO_COBRANCA,COMPLEMENTO"), "ID_INSTRUCAO_CLIENTE");
  Q_Instrucao_Cliente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_INSTRUCAO_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_INSTRUCAO_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  TsInstrucaoCobranca->addContents([=, this] {
  DBGrid6->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid6, c); };
  // Here a refused save does stop the action. The customer is put back in edit before that test,
  // so the form can still be typed in whether the save went through or not. Exceptions from the
  // save are not caught and end the action too.
  const auto instrucao = [this](int acao) {
    if (editando()) {
      const bool salvo = GravaDados();
      if (!editando())
        qryCliente.edit();
      if (!salvo)
        return;
    }
    abreLista(Q_Instrucao_Cliente, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    if (acao == kExclui) {
      // The empty test comes first, so nobody is asked to confirm the deletion of nothing.
      if (Q_Instrucao_Cliente.isEmpty() ||
          MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
        return;
      Q_Instrucao_Cliente.deleteRecord();
      Q_Instrucao_Cliente.applyUpdates();
      Q_Instrucao_Cliente.commitUpdates();
      return;
    }
    // Adding works on an empty list; for a change, editor() itself returns when there is no row.
    editor<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>(Q_Instrucao_Cliente, acao);
  };
  SpeedButton7->OnClick = [instrucao](TComponent*) { instrucao(kNovo); };
  SpeedButton9->OnClick = [instrucao](TComponent*) { instrucao(kAltera); };
  SpeedButton10->OnClick = [instrucao](TComponent*) { instrucao(kExclui); };
  menu(DBGrid6, {{"&Adiciona", insere, SpeedButton7}, {"&Modifica", modifica, SpeedButton9}, {"&Exclui", exclui, SpeedButton10}}, SpeedButton9);
  });

  // ---- collection species
  TsEspecieCobranca->addContents([=, this] {
    auto* v = new QVBoxLayout(TsEspecieCobranca);
    DBGrid7 = grade(TsEspecieCobranca, "DBGrid7", &DS_Cobranca_Cliente,
                    {readOnlyColumn("ID_ESPECIE_COBRANCA", "Espécie", 70), readOnlyColumn("DESCRICAO_ESPECIE_COBRANCA", "Descrição", 240),
                     readOnlyColumn("TIPO_COBRANCA", "Tipo", 100), readOnlyColumn("DESCRICAO_PADRAO", "Padrão", 60)});
    v->addWidget(DBGrid7);
    auto* h = new QHBoxLayout();
    botao(TsEspecieCobranca, h, SpeedButton11, "SpeedButton11", "Adiciona");
    botao(TsEspecieCobranca, h, SpeedButton12, "SpeedButton12", "Modifica");
    botao(TsEspecieCobranca, h, SpeedButton13, "SpeedButton13", "Exclui");
    h->addStretch();
    v->addLayout(h);
  });
  // A species type other than CO, CA and CH shows as À Vista, and a PADRAO other than 1, null
  // included, as Não. beforePost keeps the same reading of PADRAO for rows that have just been
  // typed.
  lista(Q_Especie_Cobranca, upd_Especie_Cobranca,
        QString::fromUtf8(
            "SELECT /*PRG#4358*/ EC.ID_ESPECIE_COBRANCA_CLIENTE, EC.CODIGO_CLIENTE, EC.ID_ESPECIE_COBRANCA, EC.PADRAO,"
            " E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
            " DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista') TIPO_COBRANCA,"
            " DECODE(EC.PADRAO, 1, 'Sim', 'Não') DESCRICAO_PADRAO"
            " FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE EC LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA"
            " WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY E.DESCRICAO"));
  // The key is customer and species, not the row's id. Changing the species of a row therefore
  // finds it by :OLD_ID_ESPECIE_COBRANCA and writes the new one.
  escrita(upd_Especie_Cobranca, "ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE",
          colunas("ID_ESPECIE_COBRANCA_CLIENTE,CODIGO_CLIENTE,ID_ESPECIE_COBRANCA,PADRAO"), colunas("ID_ESPECIE_COBRANCA,PADRAO"),
          "CODIGO_CLIENTE,ID_ESPECIE_COBRANCA");
  Q_Especie_Cobranca.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_ESPECIE_COBRANCA_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("PADRAO")).setValue(0);
  };
  Q_Especie_Cobranca.beforePost = [](DataSet& ds) {
    auto& padrao = ds.fieldByName(QStringLiteral("PADRAO"));
    // Anything but 1 is stored as 0, so the column holds just these two values for rows posted
    // here. The text is set by hand because the SELECT computes it only when the list is read.
    if (padrao.asFloat() != 1) {
      padrao.setValue(0);
      ds.fieldByName(QStringLiteral("DESCRICAO_PADRAO")).setValue(t("Não"));
      return;
    }
    ds.fieldByName(QStringLiteral("DESCRICAO_PADRAO")).setValue(QStringLiteral("Sim"));
    Query e(&DataModule_Library->Database1);
    // A null PERMITE_PADRAO counts as 1, allowed: an explicit 0 is what refuses. A species that is
    // not found also passes this test.
    e.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, NVL(PERMITE_PADRAO, 1) PERMITE_PADRAO FROM ZORDA_FIN.ESPECIE_COBRANCA"
                                   " WHERE ID_ESPECIE_COBRANCA = :ID"));
    e.paramByName(QStringLiteral("ID")).setValue(ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value());
    e.open();
    if (!e.isEmpty() && e.fieldByName(QStringLiteral("PERMITE_PADRAO")).asFloat() == 0) {
      MessageDlg(t("A Espécie de cobrança ") + ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asString() + QStringLiteral(" - ") +
                     e.fieldByName(QStringLiteral("DESCRICAO")).asString() +
                     t(", não possui permissão para ser utilizada como padrão! Por favor, verifique!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // Aborting before the post leaves the row in edit with what was typed, so the user can pick
      // another species or drop the default.
      Abort();
    }
  };
  // The rule of one default per customer needs the new row among the others, so it is checked
  // after the post and not before it.
  Q_Especie_Cobranca.afterPost = [this](DataSet&) { especieDepoisDeGravar(); };
  TsEspecieCobranca->addContents([=, this] {
  DBGrid7->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid7, c); };
  // A customer being edited is saved only if its checks allow it. With the billing CEP accepted,
  // the matrix CNPJ decides. With the CEP refused, there is still a save when the entity's type is
  // E, the customer is new and the CNPJ passes. Whatever happened, the customer ends in edit, and
  // the action goes on with the list read under its code.
  const auto especie = [this, salvaSeguindo](int acao) {
    if (editando()) {
      const auto& m = F_Entidade2_Detalhe->qryEntidade;
      if (ValidaCEPCobranca(qryCliente.fieldByName(QStringLiteral("CEP_COBRANCA")).asString())) {
        if (ValidaCNPJMatriz())
          salvaSeguindo();
      } else if (m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == u"E" && qryCliente.state() == DataSetState::Insert &&
                 ValidaCNPJMatriz())
        salvaSeguindo();
      if (!editando())
        qryCliente.edit();
    }
    abreLista(Q_Especie_Cobranca, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    if (acao == kExclui) {
      if (Q_Especie_Cobranca.isEmpty() ||
          MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
        return;
      Q_Especie_Cobranca.deleteRecord();
      Q_Especie_Cobranca.applyUpdates();
      Q_Especie_Cobranca.commitUpdates();
      return;
    }
    editor<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>(Q_Especie_Cobranca, acao);
  };
  SpeedButton11->OnClick = [especie](TComponent*) { especie(kNovo); };
  SpeedButton12->OnClick = [especie](TComponent*) { especie(kAltera); };
  SpeedButton13->OnClick = [especie](TComponent*) { especie(kExclui); };
  menu(DBGrid7, {{"Adiciona", insere, SpeedButton11}, {"Modifica", modifica, SpeedButton12}, {"Exclui", exclui, SpeedButton13}}, SpeedButton12);
  });

  // ---- occurrences
  TabSheet1->addContents([=, this] {
    auto* v = new QVBoxLayout(TabSheet1);
    DBGrid8 = grade(TabSheet1, "DBGrid8", &DS_Ocorrencia,
                    {readOnlyColumn("DATA", "Data", 130), readOnlyColumn("DESC_TIPO_CONSULTA", "Tipo Ocorrência", 110),
                     readOnlyColumn("HISTORICO_REDUZIDO", "Histórico", 320), readOnlyColumn("DESCRICAO_MOTIVO_OCORRENCIA", "Motivo", 160),
                     readOnlyColumn("NOME_ARQUIVO", "Arquivo", 140)});
    v->addWidget(DBGrid8);
    auto* h = new QHBoxLayout();
    botao(TabSheet1, h, SpeedButton14, "SpeedButton14", "Adiciona");
    botao(TabSheet1, h, SpeedButton15, "SpeedButton15", "Modifica");
    botao(TabSheet1, h, SpeedButton16, "SpeedButton16", "Exclui");
    botao(TabSheet1, h, btnArquivo, "btnArquivo", "&Abrir Anexo");
    h->addStretch();
    v->addLayout(h);
  });
  // The list reads a view but its rows are written to OCORRENCIA_CLIENTE. HISTORICO_REDUZIDO and
  // the two descriptions belong to the view, so they must stay out of the written columns;
  // ocorrenciaAntesDeGravar fills them on screen. The newest occurrences come first.
  lista(Q_Ocorrencia, upd_Ocorrencia,
        QStringLiteral("SELECT /*PRG#4358*/ V.SEQUENCIAL_OCORRENCIA_CLIENTE, V.CODIGO_CLIENTE, V.DATA, V.HISTORICO, V.DATA_AGENDA,"
                       " V.TIPO_OCORRENCIA, V.TIPO_CONSULTA, V.NOME_ARQUIVO, V.BV_MOTIVO_OCORRENCIA, V.HISTORICO_REDUZIDO,"
                       " V.DESC_TIPO_CONSULTA, V.DESCRICAO_MOTIVO_OCORRENCIA FROM ZORDA_FIN.V_OCORRENCIA_CLIENTE V"
                       " WHERE V.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY V.DATA DESC"));
  // NOME_ARQUIVO goes into the insert but not the update, so changing an occurrence leaves the
  // name of its attachment alone. The insert built here is replaced just below; the update and the
  // delete are the ones used.
  escrita(upd_Ocorrencia, "ZORDA_FIN.OCORRENCIA_CLIENTE",
          colunas("SEQUENCIAL_OCORRENCIA_CLIENTE,CODIGO_CLIENTE,DATA,HISTORICO,DATA_AGENDA,TIPO_OCORRENCIA,TIPO_CONSULTA,NOME_ARQUIVO,"
                  "BV_MOTIVO_OCORRENCIA"),
          colunas("DATA,HISTORICO,DATA_AGENDA,TIPO_OCORRENCIA,TIPO_CONSULTA,BV_MOTIVO_OCORRENCIA"), "SEQUENCIAL_OCORRENCIA_CLIENTE");
  // The file columns are written by the attach step; a new occurrence starts with an empty text.
  upd_Ocorrencia.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, HISTORICO,"
      " DATA_AGENDA, TIPO_OCORRENCIA, TIPO_CONSULTA, NOME_ARQUIVO, BV_MOTIVO_OCORRENCIA, ARQUIVO) VALUES (:SEQUENCIAL_OCORRENCIA_CLIENTE,"
      " :CODIGO_CLIENTE, :DATA, :HISTORICO, :DATA_AGENDA, :TIPO_OCORRENCIA, :TIPO_CONSULTA, :NOME_ARQUIVO, :BV_MOTIVO_OCORRENCIA,"
      " TO_CLOB(''))"));
  // Starts as type O, shown as "Outras", with reason 0, which the rules treat as no reason. The
  // date is the server's, so the descending order by date does not depend on the workstation's
  // clock.
  Q_Ocorrencia.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_OCORRENCIA_CLIENTE")));
    ds.fieldByName(QStringLiteral("DATA")).setValue(RetornaDataServidor());
    ds.fieldByName(QStringLiteral("TIPO_OCORRENCIA")).setValue(0);
    ds.fieldByName(QStringLiteral("TIPO_CONSULTA")).setValue(QStringLiteral("O"));
    ds.fieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).setValue(0);
  };
  Q_Ocorrencia.beforePost = [this](DataSet& ds) { ocorrenciaAntesDeGravar(ds); };
  TabSheet1->addContents([=, this] {
  const auto ocorrencia = [this, salvaSeguindo](int acao) {
    // The tests run from left to right and stop at the first that fails: a customer that is not
    // being edited is not checked at all. A failed check skips the save but not the action, which
    // goes on with the customer still in edit.
    if (editando() && ValidaCEPCobranca(qryCliente.fieldByName(QStringLiteral("CEP_COBRANCA")).asString()) && ValidaCNPJMatriz()) {
      salvaSeguindo();
      if (!editando())
        qryCliente.edit();
    }
    abreLista(Q_Ocorrencia, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // Adding is the one action that makes sense on an empty list.
    if (acao != kNovo && Q_Ocorrencia.isEmpty())
      return;
    if (acao == kExclui) {
      // Occurrences of type Z are protected twice: they cannot be deleted here, and a change opens
      // them read-only below.
      if (Q_Ocorrencia.fieldByName(QStringLiteral("TIPO_CONSULTA")).asString() == u"Z") {
        MessageDlg(t("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz."), TMsgDlgType::mtError,
                   TMsgDlgBtn::mbOK);
        return;
      }
      if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
        return;
      Q_Ocorrencia.deleteRecord();
      Q_Ocorrencia.applyUpdates();
      Q_Ocorrencia.commitUpdates();
      return;
    }
    // Opened by hand instead of through editor(), because SomenteLeitura has to be called after
    // the form is created and before AlteraRegistro shows the row. The form is freed on both ways
    // out.
    auto* e = zorda::ui::create<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>(this);
    Query* q = &Q_Ocorrencia;
    try {
      if (acao == kNovo)
        e->NovoRegistro(q);
      else {
        e->SomenteLeitura(Q_Ocorrencia.fieldByName(QStringLiteral("TIPO_CONSULTA")).asString() == u"Z");
        e->AlteraRegistro(q);
      }
    } catch (...) {
      e->Free();
      throw;
    }
    e->Free();
  };
  SpeedButton14->OnClick = [ocorrencia](TComponent*) { ocorrencia(kNovo); };
  SpeedButton15->OnClick = [ocorrencia](TComponent*) { ocorrencia(kAltera); };
  SpeedButton16->OnClick = [ocorrencia](TComponent*) { ocorrencia(kExclui); };
  btnArquivo->OnClick = [this](TComponent* s) { btnArquivoClick(s); };
  menu(DBGrid8, {{"Adiciona", insere, SpeedButton14}, {"Modifica", modifica, SpeedButton15}, {"Exclui", exclui, SpeedButton16}}, SpeedButton15);
  });

  // ---- dependants
  TsDependentes->addContents([=, this] {
    auto* v = new QVBoxLayout(TsDependentes);
    DBGrid9 = grade(TsDependentes, "DBGrid9", &DS_Dependentes,
                    {readOnlyColumn("NOME", "Nome", 220), readOnlyColumn("DATA_NASCIMENTO", "Data Nascimento", 110),
                     readOnlyColumn("SEXO_DEPENDENTE", "Sexo", 90), readOnlyColumn("PARENTESCO", "Parentesco", 100),
                     readOnlyColumn("CPF", "CPF", 110), readOnlyColumn("RG", "RG", 90)});
    v->addWidget(DBGrid9);
    auto* h = new QHBoxLayout();
    botao(TsDependentes, h, b_adiciona_dependente, "b_adiciona_dependente", "Adiciona");
    botao(TsDependentes, h, b_modifica_dependente, "b_modifica_dependente", "Modifica");
    botao(TsDependentes, h, b_exclui_dependente, "b_exclui_dependente", "Exclui");
    h->addStretch();
    v->addLayout(h);
  });
  // The relationship and sex are stored as codes, and the texts exist for the grid alone. A code
  // outside 1 to 8, or a sex other than M and F, shows as empty.
  lista(Q_Dependentes, upd_Dependentes,
        QString::fromUtf8(
            "SELECT /*PRG#4358*/ D.SEQUENCIAL_DEPENDENTES, D.NOME, D.CODIGO_CLIENTE, D.DATA_NASCIMENTO, D.SEXO, D.GRAU_PARENTESCO, D.RG,"
            " D.CPF, D.INATIVO, DECODE(D.SEXO, 'M', 'Masculino', 'F', 'Feminino') SEXO_DEPENDENTE,"
            " DECODE(D.GRAU_PARENTESCO, 1, 'Filho(a)', 2, 'Pais', 3, 'Irmão(a)', 4, 'Avós', 5, 'Neto(a)', 6, 'Sobrinho(a)', 7, 'Conjuge',"
            " 8, 'Outros') PARENTESCO FROM ZORDA_FIN.DEPENDENTES D WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY D.NOME"));
  escrita(upd_Dependentes, "ZORDA_FIN.DEPENDENTES",
          colunas("SEQUENCIAL_DEPENDENTES,NOME,CODIGO_CLIENTE,DATA_NASCIMENTO,SEXO,GRAU_PARENTESCO,RG,CPF,INATIVO"),
          colunas("NOME,DATA_NASCIMENTO,SEXO,GRAU_PARENTESCO,RG,CPF,INATIVO"), "SEQUENCIAL_DEPENDENTES");
  // TRUNC drops the time of day, so a birth date is stored at midnight. Searching with the colon
  // matters: in DATA_NASCIMENTO = :DATA_NASCIMENTO just the parameter is wrapped and the column
  // name stays as it is. The DELETE has no such parameter and is left out.
  for (auto* u : {&upd_Dependentes.insertSql(), &upd_Dependentes.modifySql()})
    u->setText(u->text().replace(QStringLiteral(":DATA_NASCIMENTO"), QStringLiteral("TRUNC(:DATA_NASCIMENTO)")));
  // The defaults are codes the SELECT can show: sex M, relationship 1 for a child, and not
  // inactive.
  Q_Dependentes.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("SEQUENCIAL_DEPENDENTES")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_DEPENDENTES")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("SEXO")).setValue(QStringLiteral("M"));
    ds.fieldByName(QStringLiteral("GRAU_PARENTESCO")).setValue(1);
    ds.fieldByName(QStringLiteral("INATIVO")).setValue(0);
  };
  TsDependentes->addContents([=, this] {
  DBGrid9->OnDrawColumnCell = [](TComponent*, TGridCell& c) {
    // Selection is tested first, so an inactive dependant is red in the list but white on the
    // selected row, where the text must stand out from the highlight.
    if (c.Selected)
      c.TextColor = Qt::white;
    else if (c.Value(QStringLiteral("INATIVO")).toInt() == 1)
      c.TextColor = Qt::red;
  };
  b_adiciona_dependente->OnClick = [this](TComponent*) { editor<TF_Entidade2_Cliente_Dependente>(Q_Dependentes, kNovo); };
  b_modifica_dependente->OnClick = [this](TComponent*) {
    if (Q_Dependentes.isActive() && !Q_Dependentes.isEmpty())
      editor<TF_Entidade2_Cliente_Dependente>(Q_Dependentes, kAltera);
  };
  b_exclui_dependente->OnClick = [this](TComponent*) { editor<TF_Entidade2_Cliente_Dependente>(Q_Dependentes, kExclui); };
  menu(DBGrid9, {{"Adiciona", insere, b_adiciona_dependente}, {"Modifica", modifica, b_modifica_dependente},
                 {"Exclui", exclui, b_exclui_dependente}},
       b_modifica_dependente);
  });

  // ---- contacts, edited in their grid and written row by row
  const auto editavel = [](const char* f, const char* titulo, int w) {
    // Starts from the read-only column and turns both flags, so an editable column has the same
    // field, title and width handling as the others.
    TColumn c = readOnlyColumn(f, titulo, w);
    c.ReadOnly = false;
    c.Editable = true;
    return c;
  };
  TabContatoCliente->addContents([=, this] {
    auto* v = new QVBoxLayout(TabContatoCliente);
    // Made without grade because the contacts are typed in the grid itself, which must not be
    // read-only.
    DBGrid16 = new TDBGrid(this, TabContatoCliente, QStringLiteral("DBGrid16"));
    DBGrid16->setColumns({editavel("NOME", "Contato", 220), editavel("DATA_ANIVERSARIO", "Data Aniversário", 110),
                          editavel("TELEFONE", "Telefone", 120), editavel("E_MAIL", "E-Mail", 220)});
    DBGrid16->setDataSource(&dsContatoCliente);
    v->addWidget(DBGrid16);
    auto* h = new QHBoxLayout();
    botao(TabContatoCliente, h, SpeedButton27, "SpeedButton27", "Adiciona");
    botao(TabContatoCliente, h, SpeedButton28, "SpeedButton28", "Modifica");
    botao(TabContatoCliente, h, SpeedButton29, "SpeedButton29", "Exclui");
    h->addStretch();
    v->addLayout(h);
  });
  TabSecoes->addContents([=, this] {
    auto* s = new QVBoxLayout(TabSecoes);
    s->addWidget(new TLabel(this, TabSecoes, QStringLiteral("lblSecao"), t(" <F3> - Pesquisa Seção e Tabela de Preço")));
    DBGrid17 = new TDBGrid(this, TabSecoes, QStringLiteral("DBGrid17"));
    // The positions matter: F3 and the column exit test for 0 (section) and 2 (price table), and
    // leaving column 3 finishes the row. Moving a column means changing those numbers as well.
    DBGrid17->setColumns({editavel("ID_SECAO_COMERCIAL", "Seção", 70), readOnlyColumn("DESCRICAO_SECAO", "Descrição", 220),
                          editavel("NUMERO_TABELA", "Tabela Preço", 90), readOnlyColumn("DESCRICAO_TABELA", "Descrição", 220)});
    DBGrid17->setDataSource(&DS_Secao);
    s->addWidget(DBGrid17);
    auto* hs = new QHBoxLayout();
    botao(TabSecoes, hs, b_add_secao, "b_add_secao", "Adiciona");
    botao(TabSecoes, hs, b_del_secao, "b_del_secao", "Exclui");
    hs->addStretch();
    s->addLayout(hs);
  });
  // This query names its parameter CLIENTE, not CODIGO_CLIENTE, and each abreLista call for it
  // must pass that name.
  lista(qryContatoCliente, updContatoCliente,
        QStringLiteral("SELECT /*PRG#4358*/ ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, TELEFONE, E_MAIL, DATA_ANIVERSARIO"
                       " FROM ZORDA_FIN.CLIENTE_CONTATO WHERE CODIGO_CLIENTE = :CLIENTE ORDER BY ID_CLIENTE_CONTATO"));
  escrita(updContatoCliente, "ZORDA_FIN.CLIENTE_CONTATO", colunas("ID_CLIENTE_CONTATO,CODIGO_CLIENTE,NOME,TELEFONE,E_MAIL,DATA_ANIVERSARIO"),
          colunas("NOME,TELEFONE,E_MAIL,DATA_ANIVERSARIO"), "ID_CLIENTE_CONTATO");
  // Stops a new row while the current one is still blank, so pressing Adiciona again does not pile
  // up empty contacts. An e-mail alone does not count as content. The first row of an empty list
  // is let through.
  qryContatoCliente.beforeInsert = [this](DataSet& ds) {
    if (ds.isEmpty())
      return;
    const auto vazio = [&](const char* c) { return ds.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty(); };
    if (vazio("NOME") && vazio("DATA_ANIVERSARIO") && vazio("TELEFONE"))
      Abort();
  };
  qryContatoCliente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CLIENTE_CONTATO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_CONTATO")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // Name, birthday and telephone are all required; the e-mail is optional. A missing one aborts
  // without a message, and the row stays in edit with what was typed.
  qryContatoCliente.beforePost = [](DataSet& ds) {
    for (const char* c : {"NOME", "DATA_ANIVERSARIO", "TELEFONE"})
      if (ds.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty())
        Abort();
  };
  // Saves as salvaSeguindo does and then returns the customer to edit. It holds nothing but the
  // form, so the contacts and sections handlers can each keep a copy.
  const auto salvaAntesDaLinha = [this] {
    if (editando()) {
      try {
        GravaDados();
      } catch (...) {
        if (!isSilentAbort(std::current_exception()))
          throw;
      }
      if (!editando())
        qryCliente.edit();
    }
  };
  TabContatoCliente->addContents([=, this] {
  // The save comes first because it can give a new customer its code, and the list must be open
  // under that code before a row is appended. afterInsert then copies the same code into the row.
  SpeedButton27->OnClick = [this, salvaAntesDaLinha](TComponent*) {
    salvaAntesDaLinha();
    abreLista(qryContatoCliente, "CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    qryContatoCliente.append();
  };
  SpeedButton28->OnClick = [this](TComponent*) {
    // A row already being typed is left alone: the button acts from browsing only. It then puts
    // the cursor in the first column, the contact's name.
    if (qryContatoCliente.state() != DataSetState::Browse || qryContatoCliente.isEmpty())
      return;
    qryContatoCliente.edit();
    DBGrid16->setSelectedIndex(0);
    DBGrid16->setFocus();
  };
  SpeedButton29->OnClick = [this](TComponent*) {
    if (qryContatoCliente.isEmpty() ||
        MessageDlg(QStringLiteral("Deseja excluir o registro ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    qryContatoCliente.deleteRecord();
    qryContatoCliente.applyUpdates();
    qryContatoCliente.commitUpdates();
  };
  DBGrid16->OnCellKeyDown = [this](TComponent*, int, int& key) {
    // Leaving a row with the arrows is what writes it: the row is posted, applied and cleared from
    // the change log. If beforePost aborts, the two later steps do not run and nothing is sent.
    // The key is not set to 0, so the grid can still move to the next row.
    if ((key == VK_UP || key == VK_DOWN) && emEdicao(qryContatoCliente)) {
      qryContatoCliente.post();
      qryContatoCliente.applyUpdates();
      qryContatoCliente.commitUpdates();
    }
  };
  menu(DBGrid16, {{"Adiciona", insere, SpeedButton27}, {"Modifica", modifica, SpeedButton28}, {"Exclui", exclui, SpeedButton29}}, SpeedButton28);
  });

  // ---- commercial sections
  lista(Q_Secao, upd_Secao,
        QStringLiteral("SELECT /*PRG#4358*/ S.ID_SECAO_COMERCIAL_CLIENTE, S.ID_SECAO_COMERCIAL, S.CODIGO_CLIENTE, S.SEQUENCIAL_TABELA_PRECO,"
                       " SC.DESCRICAO DESCRICAO_SECAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA"
                       " FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE S JOIN ZORDA_VEN.SECAO_COMERCIAL SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
                       " JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = S.SEQUENCIAL_TABELA_PRECO"
                       " WHERE S.CODIGO_CLIENTE = :codigo_cliente"));
  // The key is section and customer, and the section is also updated, so a changed section is
  // found by its old code. NUMERO_TABELA is not written: the table keeps SEQUENCIAL_TABELA_PRECO,
  // which beforePost works out.
  escrita(upd_Secao, "ZORDA_VEN.SECAO_COMERCIAL_CLIENTE",
          colunas("ID_SECAO_COMERCIAL_CLIENTE,ID_SECAO_COMERCIAL,CODIGO_CLIENTE,SEQUENCIAL_TABELA_PRECO"),
          colunas("ID_SECAO_COMERCIAL,SEQUENCIAL_TABELA_PRECO"), "ID_SECAO_COMERCIAL,CODIGO_CLIENTE");
  // Either a section or a table number is enough to allow another row; with both blank the insert
  // is aborted, so there is no second empty row.
  Q_Secao.beforeInsert = [](DataSet& ds) {
    if (ds.isEmpty())
      return;
    if (ds.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).asString().trimmed().isEmpty() &&
        ds.fieldByName(QStringLiteral("NUMERO_TABELA")).asString().trimmed().isEmpty())
      Abort();
  };
  Q_Secao.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_SECAO_COMERCIAL_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // Finds a column of the price table with the given number within the current company. The
  // company goes into the condition as a plain whole number: company 12 gives codigo_empresa = 12.
  // It captures nothing, so it can be copied into the handlers that use it.
  const auto tabelaDaEmpresa = [](const QVariant& numero, const char* coluna) {
    return RetornaValor(QStringLiteral("ZORDA_VEN.TABELA_PRECO"), QLatin1String(coluna), QStringLiteral("NUMERO_TABELA"),
                        QStringLiteral("codigo_empresa = ") + QString::number(RetornaEmpresa().toDouble(), 'f', 0), numero);
  };
  // Both typed columns are required, and a missing one aborts without a message. The number the
  // user knows is then turned into the sequential key the table stores, so this has to run before
  // the post reaches the cache.
  Q_Secao.beforePost = [tabelaDaEmpresa](DataSet& ds) {
    if (ds.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).asString().trimmed().isEmpty() ||
        ds.fieldByName(QStringLiteral("NUMERO_TABELA")).asString().trimmed().isEmpty())
      Abort();
    ds.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(tabelaDaEmpresa(ds.fieldByName(QStringLiteral("NUMERO_TABELA")).value(),
                                                                                         "SEQUENCIAL_TABELA_PRECO"));
  };
  // Each posted section is sent to the database at once. Whoever posts this list needs no apply of
  // its own, unlike the contacts, whose arrow key handler applies after its post.
  Q_Secao.afterPost = [this](DataSet&) {
    Q_Secao.applyUpdates();
    Q_Secao.commitUpdates();
  };
  // The joined description is filled when the list is read, so after a new code it must be looked
  // up by hand. Q_Secao has to be in edit or insert when this runs; both callers see to that.
  const auto descricaoSecao = [this] {
    Q_Secao.fieldByName(QStringLiteral("DESCRICAO_SECAO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.SECAO_COMERCIAL"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_SECAO_COMERCIAL"),
                               QString(), Q_Secao.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).value()));
  };
  const auto descricaoTabela = [this, tabelaDaEmpresa] {
    Q_Secao.fieldByName(QStringLiteral("DESCRICAO_TABELA"))
        .setValue(tabelaDaEmpresa(Q_Secao.fieldByName(QStringLiteral("NUMERO_TABELA")).value(), "DESCRICAO"));
  };
  // The F3 search, in the two columns that hold a code. Other keys and columns are left to the
  // grid, with key unchanged.
  const auto f3Secao = [this, descricaoSecao, descricaoTabela](int coluna, int& key) {
    if (key != VK_F3 || (coluna != 0 && coluna != 2))
      return;
    // Zeroing the key marks F3 as used, and this is done before the search so that it also holds
    // when the user chooses nothing.
    key = 0;
    const QVariant v =
        coluna == 0 ? F_PesquisaGlobal5->Open(t("SELECT Descricao \"Descrição\", id_secao_comercial \"Código\" FROM zorda_ven.secao_comercial"),
                                              2, 1, 1, pgWordSearch)
                    : F_PesquisaGlobal5->Open(t("SELECT Descricao \"Descrição\", numero_tabela \"Número\" FROM zorda_ven.tabela_preco"), 2, 1,
                                              1, pgWordSearch);
    // No choice was made, so the row is not put in edit and keeps its values.
    if (v.isNull())
      return;
    // A field can be set only in edit or insert, so a row that is merely being browsed is opened
    // first; a pending one must not be restarted.
    if (!emEdicao(Q_Secao))
      Q_Secao.edit();
    if (coluna == 0) {
      Q_Secao.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).setValue(v);
      descricaoSecao();
    } else {
      Q_Secao.fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(v);
      descricaoTabela();
    }
  };
  TabSecoes->addContents([=, this] {
  DBGrid17->OnCellKeyDown = [f3Secao](TComponent*, int coluna, int& key) { f3Secao(coluna, key); };
  TGridExitEvents saidas;
  // The same search is tied to the pending row's own key event, so that F3 also works on a row
  // that has not been posted yet.
  saidas.OnPendingRowKeyDown = [f3Secao](TComponent*, int coluna, int& key) { f3Secao(coluna, key); };
  // Leaving a typed code refreshes its description, whether it was typed or found. Leaving the
  // last column closes the row and returns to the first one. From browsing, a new row is started.
  // A pending row with both codes filled is posted, which also writes it through afterPost. If one
  // code is missing, the row stays pending with the cursor back at the section.
  saidas.OnColExit = [this, descricaoSecao, descricaoTabela](TComponent*, int coluna) {
    if (emEdicao(Q_Secao)) {
      if (coluna == 0)
        descricaoSecao();
      else if (coluna == 2)
        descricaoTabela();
    }
    if (coluna != 3)
      return;
    DBGrid17->setSelectedIndex(0);
    if (Q_Secao.state() == DataSetState::Browse)
      Q_Secao.append();
    else if (!Q_Secao.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).asString().trimmed().isEmpty() &&
             !Q_Secao.fieldByName(QStringLiteral("NUMERO_TABELA")).asString().trimmed().isEmpty())
      Q_Secao.post();
  };
  setGridExitEvents(DBGrid17, saidas);
  DBGrid17->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid17, c); };
  // As with the contacts, the customer is saved and the list opened under its code before the
  // append. beforeInsert may still refuse the row if the current one is blank.
  b_add_secao->OnClick = [this, salvaAntesDaLinha](TComponent*) {
    salvaAntesDaLinha();
    abreLista(Q_Secao, "codigo_cliente", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Q_Secao.append();
  };
  b_del_secao->OnClick = [this](TComponent*) {
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes ||
        Q_Secao.isEmpty())
      return;
    Q_Secao.deleteRecord();
    Q_Secao.applyUpdates();
    Q_Secao.commitUpdates();
  };
  menu(DBGrid17, {{"Adiciona", insere, b_add_secao}, {"Exclui", exclui, b_del_secao}}, nullptr);
  });
  (void)semSentido;
  criaInformacoesPropriedades();
  (void)&pinta;
}

void TF_Entidade2_Cliente::abreListas() {
  // Reads the code at the moment it is called. The sheets opened later thus use the customer's
  // code as it is then, and not the one known when abreListas ran.
  const auto codigo = [this] { return qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(); };
  // The owners show on the first sheet; each other list when its sheet is first shown.
  const auto naAba = [&](TTabSheet* aba, Query& q, const char* parametro) {
    // q is a query of the form, so keeping a reference to it for later is sound; codigo is copied
    // because the local lambda ends with this method.
    abreNaAba(aba, &q, [this, &q, parametro, codigo] { abreLista(q, parametro, codigo()); });
  };
  naAba(TsInstrucaoCobranca, Q_Instrucao_Cliente, "CODIGO_CLIENTE");
  naAba(TsEspecieCobranca, Q_Especie_Cobranca, "CODIGO_CLIENTE");
  naAba(TabSheet1, Q_Ocorrencia, "CODIGO_CLIENTE");
  abreLista(Q_Entidade2_Proprietario, "CODIGO_CLIENTE", codigo());
  naAba(TabContatoCliente, qryContatoCliente, "CLIENTE");
  naAba(TabSecoes, Q_Secao, "codigo_cliente");
  // Dependants are prepared only where the configuration has them switched on; otherwise their
  // query is not opened from here.
  if (RetornaConfig(QStringLiteral("CONTROLA_DEPENDENTE")).toInt() == 1)
    naAba(TsDependentes, Q_Dependentes, "CODIGO_CLIENTE");
  abreInformacoesPropriedades();
}

// ------------------------------------------------------------------ rules of the lists

void TF_Entidade2_Cliente::proprietarioAntesDeGravar(DataSet& ds) {
  // Runs before an owner is posted and stops the post with Abort when a rule fails. Two settings
  // act separately: VALIDAR_CNPJ_CPF turns on the check of the number, and
  // APROVACAO_LIMITE_CREDITO turns on the rest, which covers the customer itself as owner, the sum
  // of the shares and the owner's other customers.
  const QString cpf = ds.fieldByName(QStringLiteral("CPF")).asString();
  if (RetornaConfig(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() == 1) {
    // The check runs on what is written so far.
    if (DataModule_Library->Database1.inTransaction())
      DataModule_Library->Database1.commit();
    const int l = int(cpf.size());
    QString erro;
    // The length decides which document the message names. 12 or 13 characters count as a broken
    // CNPJ, fewer than 11 as a broken CPF, an empty text included, while 11 and 14 have their
    // check digits tested. The length is that of the text as it stands, with any punctuation
    // counted.
    if (l > 11 && l < 14)
      erro = t("CNPJ inválido !");
    else if (l < 11 || (l == 11 && !CPFDigitosValidos(cpf)))
      erro = t("CPF inválido !");
    else if (l == 14 && !cnpjDigitosValidos(cpf))
      erro = t("CNPJ inválido !");
    if (!erro.isEmpty()) {
      MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1)
    return;
  // The customer cannot be listed as an owner of itself, so the number is compared with that of
  // the entity open in the master form.
  if (cpf == F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).asString()) {
    MessageDlg(t("CPF/CNPJ Inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QVariant codigo = ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  // The shares summed as the decimals they are: 33.33 + 33.33 + 33.34 is 100.
  const ora::Exact soma = ora::Exact::fromNumber(valorSql(QStringLiteral("SELECT /*PRG#4358*/ NVL(SUM(PERCENTUAL), 0) FROM ZORDA_FIN.CLIENTE_PROPRIETARIO"
                                                                         " WHERE CODIGO_CLIENTE = :CODIGO"),
                                                          {{"CODIGO", codigo}})
                                                     .toDouble()) -
                          ora::Exact::fromNumber(old_percentual) + ora::Exact::fromNumber(ds.fieldByName(QStringLiteral("PERCENTUAL")).asFloat());
  const ora::Exact cem = ora::Exact::fromInteger(100);
  // The table's sum still holds this owner's old share, which is why old_percentual is taken off.
  // With 60 stored, of which 20 are this owner's, raising it to 30 gives 60 - 20 + 30 = 70: a
  // warning, and the post goes on. Raising it to 70 gives 110 and aborts. Exactly 100 passes in
  // silence. A total under 100 has to be allowed, since owners are entered one at a time.
  if (soma < cem)
    MessageDlg(t("Percentual sobre participação não Excedeu 100%"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  else if (soma > cem) {
    MessageDlg(t("Percentual sobre participação Excede 100%"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Looks for the same CPF among the owners of all customers. DISTINCT names a customer once even
  // if it holds several rows for that number.
  Query socios(&DataModule_Library->Database1);
  socios.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ DISTINCT CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CPF = :CPF"
                                      " ORDER BY CODIGO_CLIENTE"));
  socios.paramByName(QStringLiteral("CPF")).setValue(cpf);
  socios.open();
  QStringList clientes;
  for (socios.first(); !socios.eof(); socios.next())
    clientes << socios.field(0).asString();
  if (clientes.isEmpty())
    return;
  // The question comes last, after the rules that can refuse outright. Any answer but Yes aborts
  // the post and leaves the row in edit.
  if (MessageDlg(t("O sócio ") + ds.fieldByName(QStringLiteral("NOME")).asString() + t(" é também sócio do(s) seguinte(s) cliente(s): ") +
                     clientes.join(QStringLiteral(", ")) + u'.' + t(" Deseja continuar o Cadastramento do mesmo?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
}

void TF_Entidade2_Cliente::especieDepoisDeGravar() {
  auto& q = Q_Especie_Cobranca;
  // Counting walks the whole list, so the row just posted is remembered by its id and found again
  // afterwards. The locate must come before the edit below, which would otherwise open whichever
  // row the walk ended on.
  vIdEspecieCobranca = q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE")).asFloat();
  int padroes = 0;
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("PADRAO")).asFloat() == 1)
      ++padroes;
  q.locate(QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE"), vIdEspecieCobranca);
  // With one other default already there, marking this row gives 2. The row just posted goes back
  // to edit, and the Abort stops the steps that were to follow the post, so the user has to clear
  // one of the marks first.
  if (padroes > 1) {
    MessageDlg(t("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    q.edit();
    Abort();
  }
}

void TF_Entidade2_Cliente::ocorrenciaAntesDeGravar(DataSet& ds) {
  static const std::pair<const char*, const char*> tipos[] = {{"E", "Serasa"}, {"S", "SCI"}, {"P", "SPC"}, {"O", "Outras"},
                                                             {"Z", "Sefaz"},  {"B", "SCPC Boa Vista"}};
  // The shortened history and the type's name are computed by the view, so they are filled here
  // for the grid to show them before the list is read again. The history is cut to its first 250
  // characters. A type missing from the table above leaves the description unchanged.
  const QString tipo = ds.fieldByName(QStringLiteral("TIPO_CONSULTA")).asString();
  ds.fieldByName(QStringLiteral("HISTORICO_REDUZIDO")).setValue(ds.fieldByName(QStringLiteral("HISTORICO")).asString().left(250));
  for (const auto& [c, rotulo] : tipos)
    if (tipo == QLatin1String(c))
      ds.fieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).setValue(QString::fromUtf8(rotulo));
  auto& motivo = ds.fieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA"));
  // Type B is the one that carries a reason: without one the post is aborted, and with one its
  // description is looked up. For the other types a reason left from an earlier choice is set back
  // to 0 and its description cleared, so the two columns cannot disagree with the type.
  if (tipo == u"B") {
    if (motivo.asFloat() == 0) {
      MessageDlg(t("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo Ocorrência deve ser informado."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    ds.fieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV"), QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"),
                               QStringLiteral("CODIGO_MOTIVO_OCORRENCIA"), QString(), motivo.value()));
  } else if (motivo.asFloat() > 0) {
    motivo.setValue(0);
    ds.fieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).clear();
  }
}

// Reopens an ended link when the user adds an agent the customer had before. It returns true if it
// did so, and then the row being inserted no longer exists and the caller must not go on to post
// it. It returns false, with nothing changed, outside an insert or when the pair has no ended
// link. Reopening avoids a second row for the pair, which matters because the list updates its
// rows by customer and agent.
bool TF_Entidade2_Cliente::AtualizaDataExclusaoAgente(double CodigoCliente, double CodigoRepresentante) {
  if (Q_ClienteRepresentante.state() != DataSetState::Insert)
    return false;
  if (valorSql(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE"
                              " AND CODIGO_REPRESENTANTE = :AGENTE AND DATA_EXCLUSAO IS NOT NULL"),
               {{"CLIENTE", CodigoCliente}, {"AGENTE", CodigoRepresentante}})
          .toInt() == 0)
    return false;
  // Clearing both columns makes the link pass the list's filter again. The block commits by
  // itself, so the reopening is stored at once and does not wait for the customer's save.
  executa(QStringLiteral("BEGIN\n"
                         "  UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL\n"
                         "   WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :AGENTE;\n"
                         "  COMMIT;\n"
                         "END;"),
          {{"CLIENTE", CodigoCliente}, {"AGENTE", CodigoRepresentante}});
  // The pending insert is dropped first, then whatever the cache still holds, and only then is the
  // list read, now with the reopened link in it.
  Q_ClienteRepresentante.cancel();
  Q_ClienteRepresentante.cancelUpdates();
  abreLista(Q_ClienteRepresentante, "CODIGO_CLIENTE", CodigoCliente);
  return true;
}

// Shows the agent's own form from the customer's. Both forms take their entity from
// F_Entidade2_Detalhe, so it is moved to the agent for the view and must be moved back to the
// customer on every way out, or the customer form would go on working over the agent's entity.
void TF_Entidade2_Cliente::SpeedButton17Click(TComponent*) {
  if (!Q_ClienteRepresentante.isActive() || Q_ClienteRepresentante.isEmpty())
    return;
  // Both ids are taken before the master form moves, since the customer's is needed again at the
  // end.
  const double agente = Q_ClienteRepresentante.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  const double proprio = qryCliente.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  F_Entidade2_Detalhe->PreparaDetalhe(agente, false);
  auto* f = zorda::ui::create<TF_Entidade2_Representante>(this);
  try {
    // The agent is shown, never changed from here.
    HabilitaControles(f->ClientArea, false);
    // The whole toolbar is disabled first and the exit button enabled after it; in the other order
    // the user could not leave by that button.
    HabilitaControles(f->Panel_ToolBar, false);
    f->B_Sair->setEnabled(true);
    // Nothing of a view is kept: leaving drops what the opening put in edit, without a question.
    f->B_Sair->OnClick = [f](TComponent*) {
      // This replaces the form's own exit handler. An open edit is cancelled before the cached
      // changes are dropped, and the modal result then closes the form. f is valid here because it
      // is freed only after ShowModal returns.
      auto& q = f->Q_Representante;
      if (q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert))
        q.cancel();
      if (q.isActive())
        q.cancelUpdates();
      f->setModalResult(mrCancel);
    };
    f->ShowModal();
  } catch (...) {
    // The agent's form is freed before the master form goes back, so it is no longer there to see
    // the change of entity.
    f->Free();
    F_Entidade2_Detalhe->PreparaDetalhe(proprio, false);
    throw;
  }
  f->Free();
  F_Entidade2_Detalhe->PreparaDetalhe(proprio, false);
}

// ------------------------------------------------------------------ files, maps, coordinates

void TF_Entidade2_Cliente::btnArquivoClick(TComponent*) {
  if (!Q_Ocorrencia.isActive() || Q_Ocorrencia.isEmpty())
    return;
  // The list does not carry the file contents, so they are fetched here for the chosen occurrence
  // alone, by its key.
  Query a(&DataModule_Library->Database1);
  a.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA FROM ZORDA_FIN.OCORRENCIA_CLIENTE"
                                 " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL"));
  a.paramByName(QStringLiteral("SEQUENCIAL")).setValue(Q_Ocorrencia.fieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).value());
  a.open();
  // A row that is gone and a row without a file name end the same way, in the message below.
  const QString nome = a.isEmpty() ? QString() : a.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
  if (nome.trimmed().isEmpty()) {
    MessageDlg(t("Não há aquivo em anexo! Verifique."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The bytes are preferred; an occurrence stored only as text is opened as its text.
  QByteArray conteudo = a.fieldByName(QStringLiteral("ARQUIVO_OCORRENCIA")).value().toByteArray();
  if (conteudo.isEmpty())
    conteudo = a.fieldByName(QStringLiteral("ARQUIVO")).asString().toUtf8();
  AbreArquivoGuardado(nome, conteudo);
}

// The attachments form is made for this one showing and freed even if it throws.
void TF_Entidade2_Cliente::btnAnexosClick(TComponent*) {
  auto* f = zorda::ui::create<TF_Entidade2_Cliente_Anexo>(this);
  try {
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

// Builds the search address from the configured map service. For -23.5505 and -46.6333 the query
// is api=1&query=-23.5505,-46.6333. The comma is added between the encoded halves, so it stays the
// one separator even if a coordinate was typed with a comma. The values are encoded once here,
// which is why the query is set as already encoded.
QString TF_Entidade2_Cliente::EnderecoMapa(const QString& Latitude, const QString& Longitude) {
  QUrl url(LibrarySettings::servicoMapa() + QStringLiteral("/maps/search/"));
  QUrlQuery consulta;
  consulta.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
  // The coordinates as typed, each encoded whole: nothing typed can add a key or leave the query.
  consulta.addQueryItem(QStringLiteral("query"), QString::fromLatin1(QUrl::toPercentEncoding(Latitude.trimmed())) + u',' +
                                                     QString::fromLatin1(QUrl::toPercentEncoding(Longitude.trimmed())));
  url.setQuery(consulta.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url.toString(QUrl::FullyEncoded);
}

// Both coordinates are needed, and blanks count as missing. What they contain is not judged here;
// the text goes to the map as it is.
void TF_Entidade2_Cliente::AbreMapa(const QString& Latitude, const QString& Longitude) {
  if (Latitude.trimmed().isEmpty() || Longitude.trimmed().isEmpty()) {
    MessageDlg(t("Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível Visualizar a Localização no Mapa."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  zorda::printing::DesktopLauncher::instance().openUrl(EnderecoMapa(Latitude, Longitude));
}

// Filters one key, where Texto is the edit's text before that key. Setting Key to a null character
// drops it. The codes tested first pass without any look at the text.
void TF_Entidade2_Cliente::FiltraCoordenada(QChar& Key, const QString& Texto) {
  const char16_t c = Key.unicode();
  if (c == 3 || c == 22 || c == 24)
    return;
  // Apart from a few control codes, digits, the minus sign and the point are accepted. A decimal
  // comma is dropped, since coordinates are kept with a point.
  if (!(c == 8 || c == 13 || c == 15 || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9'))) {
    Key = QChar();
    return;
  }
  // A minus is taken only in an empty edit: with 23 already typed it is dropped, wherever the
  // cursor stands. A second point is dropped too, so -23.5 cannot become -23.5.5.
  if (c == u'-' && (Texto.contains(u'-') || !Texto.isEmpty()))
    Key = QChar();
  else if (c == u'.' && Texto.contains(u'.'))
    Key = QChar();
}

// ------------------------------------------------------------------ editors

template <class Editor>
void TF_Entidade2_Cliente::editor(Query& lista, int acao) {
  // Runs one action of a list in its editor form. Editor can be any form that has NovoRegistro,
  // AlteraRegistro and ExcluiRegistro taking a Query pointer. A change or a deletion needs a
  // current row and returns quietly without one, so most buttons call this with no test of their
  // own.
  if (acao != kNovo && (!lista.isActive() || lista.isEmpty()))
    return;
  // The customer form is passed as owner because editors take their queries from it, as the
  // collection instruction editor does by casting its owner. It is still freed here on both ways
  // out, so that repeated openings do not pile up forms until the customer form closes.
  auto* e = zorda::ui::create<Editor>(this);
  Query* q = &lista;
  try {
    switch (acao) {
      case kNovo: e->NovoRegistro(q); break;
      case kAltera: e->AlteraRegistro(q); break;
      default: e->ExcluiRegistro(q); break;
    }
  } catch (...) {
    e->Free();
    throw;
  }
  e->Free();
}

void TF_Entidade2_Cliente::salvaParaLista(bool) {}

}  // namespace zorda::entities
