// TF_DigitacaoPedidoDetalhe: the order header's fields. Each code field has a lookup (F3 or its
// button) and an exit that checks what was typed and fills the dependent columns only when the order
// row was changed; typing a code and choosing it behave the same. The client exit proposes the
// region, category, price table, payment condition, charge species, freight and delivery place, and on
// a new order whose header is complete opens the item entry.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/keys.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_cabecalho_sql.h"

#include <QLocale>
#include <QRegularExpression>

namespace zorda::sales::orders {

namespace hsql = sql::cabecalho;

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::data::Query;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The values a statement names, the others left out (a lookup binds exactly what it names).
ValoresPesquisa presentes(const QString& sql, const ValoresPesquisa& valores) {
  ValoresPesquisa out;
  for (const auto& v : valores)
    if (sql.contains(QRegularExpression(QStringLiteral(":") + QRegularExpression::escape(v.first) + QStringLiteral("\\b"),
                                        QRegularExpression::CaseInsensitiveOption)))
      out.push_back(v);
  return out;
}

std::unique_ptr<Query> consulta(const QString& sql, const ValoresPesquisa& valores) {
  auto q = novaQuery(sql);
  for (const auto& [nome, valor] : presentes(sql, valores))
    q->paramByName(nome).setValue(valor);
  q->open();
  return q;
}
std::unique_ptr<Query> consulta(const char* sql, const ValoresPesquisa& valores) { return consulta(QString::fromUtf8(sql), valores); }

// A typed number; text that is no number counts as 0.
double numero(const QString& t) {
  bool ok = false;
  const double d = t.trimmed().toDouble(&ok);
  return ok ? d : 0;
}

QVariant escolhido(const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(); }

QString minimoParcela(const QVariant& valida, const QVariant& valor) {
  if (valida.toString() != QStringLiteral("1"))
    return texto("Não há");
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
}

TF_PesquisaGlobal5& pesquisa() {
  if (!F_PesquisaGlobal5.get())
    throw Error(QStringLiteral("Pesquisa indisponível"));
  return *F_PesquisaGlobal5;
}

}  // namespace

bool TF_DigitacaoPedidoDetalhe::editandoPedido() const {
  return MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert);
}

void TF_DigitacaoPedidoDetalhe::foca(QWidget* w) {
  try {
    if (w && !w->isHidden() && w->isEnabled())
      w->setFocus(Qt::OtherFocusReason);
  } catch (...) {
  }
}

namespace {
// The company the list has chosen (the order's when the list shows none).
QVariant empresaDaLista(TF_DigitacaoPedido* lista, const QVariant& doPedido) {
  if (lista && lista->Q_Empresa.isActive() && !lista->Q_Empresa.isEmpty())
    return lista->empresaSelecionada();
  return doPedido;
}
int parametroInt(TF_DigitacaoPedido* lista, const char* nome) {
  if (!lista || !lista->Q_Parametros.isActive() || lista->Q_Parametros.isEmpty())
    return 0;
  zorda::data::Field* f = lista->Q_Parametros.findField(QString::fromLatin1(nome));
  return f && !f->isNull() ? f->asInteger() : 0;
}
}  // namespace

void TF_DigitacaoPedidoDetalhe::verificaCabecalhoCompleto(bool comSecao) {
  if (MainTable->state() != DataSetState::Insert)
    return;
  if (comSecao) {
    if (!Agente_OK)
      return;
    const std::pair<bool, QWidget*> passos[] = {{Cliente_OK, DBEdit1},       {Secao_OK, DBEdit4},
                                                {Categoria_OK, DBEdit9},     {TabelaPreco_OK, DBEdit3},
                                                {CondicaoPagamento_OK, DBEdit5}, {EspeciePagamento_OK, DBEdit6},
                                                {NotaDevolucao_Ok, DBEdit11}, {DataEntrega_OK, DBNotaDevolucao},
                                                {QuantidadePrevista_OK, edtQuantidadePrevista}};
    for (const auto& [pronto, campoFoco] : passos)
      if (!pronto) {
        foca(campoFoco);
        return;
      }
  } else if (preenchendoCliente ||
             !(Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK &&
               EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)) {
    return;
  }
  B_Adiciona->Click();
  if (origem() == QStringLiteral("BO")) {
    gbAdicionaItensBO->setVisible(true);
    if (campo("SITUACAO_PED").toString() != QStringLiteral("Faturado"))
      HabilitaControles(gbAdicionaItensBO, true);
  }
}

// ---------------------------------------------------------------------------------------------
// Client.

void TF_DigitacaoPedidoDetalhe::regioesDoRepresentante() {
  LimpaClausulaIn(2);
  auto q = consulta(hsql::regioesDoRepresentante, {{QStringLiteral("representante"), campo("CODIGO_REPRESENTANTE")}});
  if (q->isEmpty())
    InsereClausulaIn(2, 0.0);
  for (; !q->eof(); q->next())
    InsereClausulaIn(2, q->field(0).asFloat());
}

void TF_DigitacaoPedidoDetalhe::regiaoDoCliente() {
  const QVariant regiao = RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                       QStringLiteral("CODIGO_CLIENTE"), QString(), campo("CODIGO_CLIENTE"));
  if (regiao.isNull() || !regiao.isValid())
    recusa(texto(" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou informe uma região \n"
                 " na tela de seleção de pedidos."),
           TMsgDlgType::mtInformation);
  MainTable->fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(regiao);
  MainTable->fieldByName(QStringLiteral("REGIAO_VENDA"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                             QString(), regiao));
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TComponent*) { vcodClienteAntigo = campo("CODIGO_ENTIDADE_CLIENTE").toDouble(); }

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3 && B_Cliente->isEnabled())
    B_Cliente->Click();
  else if (Key == VK_ESCAPE) {
    if (DBEdit1->isEnabled())
      foca(DBEdit1);
    else
      foca(Panel_AgenteCliente);
  }
}

void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TComponent*) {
  foca(DBEdit4);
  QString s = QString::fromUtf8(hsql::clientesPesquisa);
  ValoresPesquisa v;
  const double representante = campo("CODIGO_REPRESENTANTE").toDouble();
  const double regiao = campo("SEQUENCIAL_REGIAO_VENDA").toDouble();
  bool exitDoCliente = false;
  if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
    if (!nulo("CODIGO_REPRESENTANTE")) {
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::vinculoAtual);
      v.push_back({QStringLiteral("REPRESENTANTE"), qint64(representante)});
    }
  } else if (!nulo("CODIGO_ENTIDADE_REPRESENTANTE")) {
    exitDoCliente = true;
    s += QLatin1Char('\n') + QString::fromUtf8(hsql::vinculoAtual);
    v.push_back({QStringLiteral("REPRESENTANTE"), qint64(representante)});
    if (regiao != 0) {
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::naRegiao);
      v.push_back({QStringLiteral("REGIAO_VENDA"), regiao});
    } else {
      regioesDoRepresentante();
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::nasRegioesDaChave);
    }
  }
  s += QLatin1Char('\n') + QString::fromUtf8(hsql::porFantasia);
  const QVariant r = escolhido(pesquisa().Open(s, v, 1, 2, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).setValue(r);
  if (exitDoCliente)
    DBEdit4Exit(B_Cliente);
  else
    CarregaClienteRepresentante();
}

void TF_DigitacaoPedidoDetalhe::CarregaClienteRepresentante() {
  if (!nulo("CODIGO_ENTIDADE_CLIENTE") && RegistroAlterado(MainTable) && !sair) {
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
    Q_Entidade.open();
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
    Q_Cliente.open();
    MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(Q_Cliente.isEmpty() ? QVariant() : Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    MainTable->fieldByName(QStringLiteral("NOME_CLIENTE")).setValue(Q_Cliente.isEmpty() ? QVariant() : Q_Cliente.fieldByName(QStringLiteral("NOME")).value());
    vUf_Cliente = Q_Cliente.isEmpty() ? QString() : Q_Cliente.fieldByName(QStringLiteral("UF")).asString();
  }
  regiaoDoCliente();
  auto q = consulta(hsql::representantesDoCliente, {{QStringLiteral("regiao_venda"), campo("SEQUENCIAL_REGIAO_VENDA")},
                                                   {QStringLiteral("codigo_entidade"), campo("CODIGO_ENTIDADE_CLIENTE")}});
  if (q->isEmpty()) {
    MessageDlg(texto("Não existe Representante relacionado com este cliente!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (DBEdit4->isEnabled())
      foca(DBEdit4);
    else
      foca(Panel_AgenteCliente);
    Abort();
  }
  if (!DBEdit1->text().trimmed().isEmpty() && q->fieldByName(QStringLiteral("QTDE_AGENTE")).asInteger() == 1) {
    MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).setValue(q->fieldByName(QStringLiteral("ENTIDADE_REPRESENTANTE")).value());
    DBEdit1Exit(nullptr);
    DBEdit4Exit(nullptr);
  }
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(zorda::data::DataSet&) {
  if (editandoPedido()) {
    const int secoes = Q_Cliente.isEmpty() ? 0 : Q_Cliente.fieldByName(QStringLiteral("TEM_SECAO")).asInteger();
    Panel_Secao->setVisible(secoes > 0);
    // The table field follows the sections of a client newly read; the credit refreshes of the same
    // client keep what the table proposal decided.
    const QVariant entidade = Q_Cliente.isEmpty() ? QVariant() : Q_Cliente.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value();
    const bool outroCliente = entidade.toString() != clienteDaTabela_;
    clienteDaTabela_ = entidade.toString();
    if (MainTable->state() == DataSetState::Insert && outroCliente) {
      DBEdit5->setEnabled(secoes == 0);
      B_TabelaPreco->setEnabled(secoes == 0);
      corEdicao(DBEdit5, secoes == 0);
    }
  }
  vExigeInfPedidoCompraXML = Q_Cliente.isEmpty() ? 0 : Q_Cliente.fieldByName(QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")).asInteger();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TComponent*) {
  Field& cliente = MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
  if (DBEdit4->text().trimmed().isEmpty() && cliente.isNull()) {
    if (editandoPedido()) {
      for (const char* c : {"CODIGO_CLIENTE", "NOME_CLIENTE"})
        if (!nulo(c))
          MainTable->fieldByName(QString::fromLatin1(c)).clear();
      vUf_Cliente.clear();
    }
    return;
  }
  if (nulo("CODIGO_ENTIDADE_REPRESENTANTE") && !cliente.isNull() && RegistroAlterado(MainTable))
    CarregaClienteRepresentante();
  vcodClienteNovo = cliente.asFloat();
  if (!nulo("CODIGO_ENTIDADE_REPRESENTANTE") && !cliente.isNull() && RegistroAlterado(MainTable)) {
    // C. The client against the representative (and the region).
    QString s = QString::fromUtf8(hsql::clienteDoRepresentante);
    ValoresPesquisa v = {{QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}, {QStringLiteral("ENTIDADE_CLIENTE"), cliente.value()}};
    if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
      if (consulta(s, v)->isEmpty()) {
        MessageDlg(texto("Este Cliente não é deste Representante!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        foca(DBEdit4);
        Abort();
      }
    } else {
      const double regiao = campo("SEQUENCIAL_REGIAO_VENDA").toDouble();
      if (regiao != 0 && vcodClienteAntigo == vcodClienteNovo) {
        s += QLatin1Char('\n') + QString::fromUtf8(hsql::naRegiao);
        v.push_back({QStringLiteral("REGIAO_VENDA"), regiao});
      } else {
        regioesDoRepresentante();
        s += QLatin1Char('\n') + QString::fromUtf8(hsql::nasRegioesDaChave);
      }
      if (consulta(s, v)->isEmpty()) {
        MessageDlg(texto("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        cliente.clear();
        foca(DBEdit4);
        Abort();
      }
    }
    if (!sair) {
      // D. Filling from the client; the item entry opens once, at its end.
      struct Preenchendo {
        bool& f;
        bool antes;
        ~Preenchendo() { f = antes; }
      } preenchendo{preenchendoCliente, preenchendoCliente};
      preenchendoCliente = true;
      if (!nulo("ID_ESPECIE_COBRANCA"))
        MainTable->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).clear();
      Q_Entidade.close();
      Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(cliente.value());
      Q_Entidade.open();
      Q_Cliente.close();
      Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(cliente.value());
      Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
      Q_Cliente.open();
      const bool temCliente = !Q_Cliente.isEmpty();
      MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(temCliente ? Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value() : QVariant());
      MainTable->fieldByName(QStringLiteral("NOME_CLIENTE")).setValue(temCliente ? Q_Cliente.fieldByName(QStringLiteral("NOME")).value() : QVariant());
      vUf_Cliente = temCliente ? Q_Cliente.fieldByName(QStringLiteral("UF")).asString() : QString();
      PageControl1->setPageVisible(Tab_Exp, vUf_Cliente == QStringLiteral("EX"));
      if (temCliente) {
        ConfiguraExibicaoRede();
        Label20->setCaption(Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() == QStringLiteral("D")
                                ? QStringLiteral("Limite p/ Dia")
                                : QStringLiteral("Limite p/ Pedido"));
      }
      Visualiza_Descontos();
      Cliente_OK = true;
      // The delivery place the order names, or the client's main address.
      const bool outro = !nulo("SEQUENCIAL_LOCAL_ENTREGA");
      if (outro)
        check_outro->setChecked(true);
      else
        check_enderecoprincipal->setChecked(true);
      abreLocalEntrega(campo("CODIGO_CLIENTE"), 0, outro ? 1 : 0);
      mostraLabelsLocal();
      const double regiao = campo("SEQUENCIAL_REGIAO_VENDA").toDouble();
      if (!(regiao != 0 && vcodClienteAntigo == vcodClienteNovo))
        regiaoDoCliente();
      if (nulo("SEQUENCIAL_CATEGORIA_PEDIDO") || RegistroAlterado(MainTable))
        propoeCategoria();
      if (!temCliente || Q_Cliente.fieldByName(QStringLiteral("TEM_SECAO")).asInteger() == 0) {
        Secao_OK = true;
        if (nulo("NUMERO_TABELA") || RegistroAlterado(MainTable))
          propoeTabela();
      }
      PropostasCliente();
      if (!nulo("CODIGO_CLIENTE"))
        checaCepCliente();
      pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA").toString() == QStringLiteral("CT"));
      AjustaPainelSituacaoCliente();
      preenchendoCliente = preenchendo.antes;
      verificaCabecalhoCompleto(true);
    }
    AtualizaQuantidadeNegociada();
  }
  // E. Every client exit.
  Visualiza_Descontos();
  if (vcodClienteAntigo != vcodClienteNovo) {
    vExecutouAtualizacaoLimiteCredCliente = false;
    buscaModalidadeFretePadrao();
  }
  if (!campo("CODIGO_ENTIDADE_CLIENTE").toString().trimmed().isEmpty())
    AtualizaSituacaoCliente();
  if (Cliente_OK) {
    const QVariant id = RetornaValor(QStringLiteral("zorda_fin.cliente"), QStringLiteral("id_entidade"), QStringLiteral("codigo_cliente"),
                                     QString(), campo("CODIGO_CLIENTE"));
    if (EntidadeAtiva(id.toDouble()) == 0)
      recusa(texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError);
  }
}

void TF_DigitacaoPedidoDetalhe::checaCepCliente() {
  const ValoresPesquisa v = {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")}};
  auto cidade = [this](Query& q, const char* semCep, const char* semCidade) {
    if (q.isEmpty())
      return;
    q.last();
    const QString cep = q.fieldByName(QStringLiteral("CEP")).asString();
    if (cep.trimmed().isEmpty())
      recusa(texto(semCep), TMsgDlgType::mtWarning);
    if (q.fieldByName(QStringLiteral("ID_CIDADE")).isNull())
      recusa(texto(semCidade) + cep, TMsgDlgType::mtWarning);
    if (q.fieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).isNull())
      recusa(texto("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: ") +
                 q.fieldByName(QStringLiteral("ID_CIDADE")).asString() + QStringLiteral(" - ") + q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
             TMsgDlgType::mtWarning);
  };
  // The entity of the order's client (its CODIGO_CLIENTE, not an entity of the same number).
  cidade(*consulta(hsql::cepEntidadeCliente, v), "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!",
         "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: ");
  cidade(*consulta(hsql::cepCliente, v), "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!",
         "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: ");
}

// The categories offered (lookup) or the one typed (check), by FILTRO_CATEGORIA_PEDIDO; empty for a
// value outside 0 to 3, which offers and accepts no category.
static QString sqlCategorias(int filtro, bool pesquisa) {
  const QString extra = pesquisa ? QLatin1Char('\n') + QString::fromUtf8(hsql::categoriaDaEmpresa)
                                 : QLatin1Char('\n') + QString::fromUtf8(hsql::categoriaDigitada);
  const QString rep = QString::fromUtf8(hsql::categoriasRepresentante) + extra;
  const QString cli = QString::fromUtf8(hsql::categoriasCliente) + extra;
  const QString conta = QStringLiteral("SELECT X.*, COUNT(DISTINCT X.\"Código\") OVER() CATEGORIA_PEDIDO FROM (\n");
  switch (filtro) {
    case 0:
      return conta + rep + QStringLiteral("\n) X ORDER BY NVL(X.\"Padrão\", 0) DESC, NVL(X.CATEGORIA_DEFAULT, 0) DESC");
    case 1:
      return conta + cli + QStringLiteral("\n) X ORDER BY NVL(X.\"Padrão\", 0) DESC, NVL(X.CATEGORIA_DEFAULT, 0) DESC");
    case 2:
    case 3: {
      auto ramo = [](const QString& base, const char* tipo) {
        return QStringLiteral("SELECT '%1' TIPO, B.*, B.CATEGORIA_DEFAULT \"Principal\" FROM (\n").arg(QLatin1String(tipo)) + base +
               QStringLiteral("\n) B");
      };
      return conta + ramo(rep, "R") + QStringLiteral("\nUNION\n") + ramo(cli, "C") +
             QStringLiteral("\n) X ORDER BY X.TIPO %1, NVL(X.\"Padrão\", 0) DESC, NVL(X.CATEGORIA_DEFAULT, 0) DESC")
                 .arg(filtro == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    }
    default:
      return QString();
  }
}

void TF_DigitacaoPedidoDetalhe::propoeCategoria() {
  const QString s = sqlCategorias(vFiltroCategoriaVenda, true);
  if (!s.isEmpty()) {
    auto q = consulta(s, {{QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")},
                          {QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                          {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")}});
    if (!q->isEmpty() && (q->fieldByName(QStringLiteral("CATEGORIA_PEDIDO")).asInteger() == 1 ||
                          q->fieldByName(texto("Padrão")).asInteger() == 1) &&
        (MainTable->state() == DataSetState::Insert || nulo("SEQUENCIAL_CATEGORIA_PEDIDO"))) {
      MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(q->fieldByName(texto("Código")).value());
      MainTable->fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setValue(q->fieldByName(texto("Descrição")).value());
      DBEdit3Exit(nullptr);
    }
  }
  Categoria_OK = campo("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble() != 0;
}

void TF_DigitacaoPedidoDetalhe::copiaTabela(Query& q) {
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  F("NUMERO_TABELA").setValue(q.fieldByName(QStringLiteral("NUMERO_TABELA")).value());
  F("DESCRICAO_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
  F("TIPO_QTDE_NEGOCIADA").setValue(q.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).value());
  F("VARIACAO_UNIDADE_VENDIDA").setValue(q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).value());
  TabelaPreco_OK = true;
  const QString tipo = q.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString();
  const int variacao = q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger();
  if (TF_DigitacaoPedido* lista = F_DigitacaoPedido.get()) {
    lista->vExibirQtdeNegociadaMixProduto = tipo == QStringLiteral("P") && variacao == 1;
    lista->vQtdeNegociadaPorItem = tipo == QStringLiteral("I") && variacao == 1;
  }
  colunaItem(QStringLiteral("UNIDADES_VENDIDAS"))->Visible = variacao > 0;
  colunaItem(QStringLiteral("PRECO_MINIMO"))->Visible = variacao > 0;
  cxGridItens->setColumns(cxGridItens->Columns);
}

void TF_DigitacaoPedidoDetalhe::propoeTabela() {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const bool descentralizada = parametroInt(lista, "TABELA_PRECO_DESCENTRALIZADA") == 1;
  const QString empresa = descentralizada ? QString::fromUtf8(hsql::tabelaDaEmpresa) : QString();
  const ValoresPesquisa v = {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                             {QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")},
                             {QStringLiteral("CODIGO_EMPRESA"), empresaDaLista(lista, campo("CODIGO_EMPRESA"))}};
  auto trava = [this](bool habilita) {
    DBEdit5->setEnabled(habilita);
    B_TabelaPreco->setEnabled(habilita);
    corEdicao(DBEdit5, habilita);
  };
  auto q = consulta(QString::fromUtf8(hsql::tabelasDoCliente) + empresa + QStringLiteral("\nORDER BY NVL(C.PADRAO,0) DESC"), v);
  if (!q->isEmpty()) {
    copiaTabela(*q);
    trava(q->recordCount() >= 2);
  } else {
    trava(true);
  }
  if (nulo("NUMERO_TABELA")) {
    auto r = consulta(QString::fromUtf8(hsql::tabelasDoRepresentante) + empresa, v);
    if (r->isEmpty()) {
      trava(true);
    } else if (r->fieldByName(QStringLiteral("QTDE_TABELA")).asInteger() == 1) {
      copiaTabela(*r);
      trava(false);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Representative and sales team.

void TF_DigitacaoPedidoDetalhe::DBEdit1KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3 && b_representante->isEnabled())
    b_representanteClick(b_representante);
}

static int visualizarPedidos() {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  if (lista && lista->Q_VerificaPermissao.isActive() && !lista->Q_VerificaPermissao.isEmpty())
    if (zorda::data::Field* f = lista->Q_VerificaPermissao.findField(QStringLiteral("VISUALIZAR_PEDIDOS")))
      return f->asInteger();
  return RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("NVL(VISUALIZAR_PEDIDOS, 0)"), QStringLiteral("USERNAME"),
                      QString(), RetornaUsuario())
      .toInt();
}

void TF_DigitacaoPedidoDetalhe::b_representanteClick(TComponent*) {
  foca(DBEdit1);
  QString s;
  ValoresPesquisa v;
  if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
    s = QString::fromUtf8(hsql::representantesDaEquipe);
    const QString equipe = campo("CODIGO_EQUIPE_VENDA").toString().trimmed();
    if (!equipe.isEmpty() && equipe != QStringLiteral("0")) {
      s += QString::fromUtf8(hsql::daEquipe);
      v.push_back({QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe});
    }
  } else {
    s = QString::fromUtf8(hsql::representantesDaRegiao);
    if (visualizarPedidos() == 0)
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::doUsuario);
    const double regiao = campo("SEQUENCIAL_REGIAO_VENDA").toDouble();
    if (regiao != 0) {
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::daRegiao);
      v.push_back({QStringLiteral("REGIAO_VENDA"), regiao});
    }
    if (!nulo("CODIGO_ENTIDADE_CLIENTE")) {
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::doCliente);
      v.push_back({QStringLiteral("ENTIDADE_CLIENTE"), campo("CODIGO_ENTIDADE_CLIENTE")});
    }
  }
  const QVariant r = escolhido(pesquisa().Open(s, v, 1, 2, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).setValue(r);
  DBEdit1Exit(nullptr);
  if (vFiltro_digitacao_pedido != QStringLiteral("R") || !nulo("CODIGO_ENTIDADE_CLIENTE"))
    DBEdit4Exit(nullptr);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TComponent*) {
  // A saved order (not in edit) has nothing to check or fill.
  if (!editandoPedido())
    return;
  const double representante = campo("CODIGO_ENTIDADE_REPRESENTANTE").toDouble();
  const bool verifica = representante != 0 && RegistroAlterado(MainTable) && !sair;
  const QString equipe = campo("CODIGO_EQUIPE_VENDA").toString().trimmed();
  if (verifica && vFiltro_digitacao_pedido == QStringLiteral("R")) {
    QString s = QString::fromUtf8(hsql::representanteNaRegiao);
    ValoresPesquisa v = {{QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"), representante}};
    const double regiao = campo("SEQUENCIAL_REGIAO_VENDA").toDouble();
    const int vis = visualizarPedidos();
    if (regiao != 0) {
      s += QLatin1Char('\n') + QString::fromUtf8(hsql::naRegiaoDoUsuario);
      v.push_back({QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao});
    }
    if (vis == 0)
      s += QStringLiteral("\nAND RU.USUARIO = USER");
    if (consulta(s, v)->isEmpty()) {
      QString m;
      if (regiao != 0) {
        foca(DBEdit1);
        m = vis != 0 ? texto("Este representante não está relacionado com a região de venda ou \nnão há permissões na região de venda para o usuário ! ")
                     : texto("Este representante não está relacionado com pelo a região de venda ou \nnão há permissões nas região de venda para o usuário ! ");
      } else {
        m = texto("Este representante não está relacionado com pelo menos uma região de venda ou \nnão há permissões nas regiões de venda para o usuário ! ");
      }
      recusa(m, TMsgDlgType::mtWarning);
    }
  } else if (verifica && vFiltro_digitacao_pedido == QStringLiteral("E")) {
    QString s = QString::fromUtf8(hsql::representanteNaEquipe);
    ValoresPesquisa v = {{QStringLiteral("codigo_entidade_representante"), representante}};
    if (!equipe.isEmpty() && equipe != QStringLiteral("0")) {
      s += QString::fromUtf8(hsql::daEquipe);
      v.push_back({QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe});
    }
    if (consulta(s, v)->isEmpty()) {
      MessageDlg(texto("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      if (!vRepresentanteDigitando)
        foca(DBEdit1);
      Abort();
    }
  }
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  if (representante != 0) {
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(representante);
    Q_Entidade.open();
    const QVariant id = Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.field(0).value();
    F("CODIGO_REPRESENTANTE").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                                    QStringLiteral("ID_ENTIDADE"), QString(), id));
    F("NOME_FANTASIA_REPRESENTANTE").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"),
                                                           QStringLiteral("ID_ENTIDADE"), QString(), id));
    F("FORMA_PEDIDO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                            QStringLiteral("CODIGO_REPRESENTANTE"), QString(), campo("CODIGO_REPRESENTANTE")));
    if (equipe.isEmpty() && vFiltro_digitacao_pedido == QStringLiteral("E")) {
      F("CODIGO_EQUIPE_VENDA").setValue(RetornaEquipeVendaRepresentante(campo("CODIGO_REPRESENTANTE").toDouble()));
      dbEquipeVendaExit(nullptr);
    }
  } else {
    for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
      if (!nulo(c))
        F(c).clear();
  }
  Visualiza_Descontos();
  Agente_OK = Q_Entidade.isActive() && !Q_Entidade.isEmpty();
  if (Agente_OK && EntidadeAtiva(Q_Entidade.field(0).asFloat()) == 0)
    recusa(texto("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError);
}

QString TF_DigitacaoPedidoDetalhe::RetornaEquipeVendaRepresentante(double codigoRepresentante) {
  auto q = consulta(hsql::equipeDoRepresentante, {{QStringLiteral("codigo_representante"), codigoRepresentante}});
  if (!q->isEmpty() && q->fieldByName(QStringLiteral("QTDE")).asInteger() == 1)
    return q->fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).asString();
  return QString();
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3 && b_EquipeVenda->isEnabled())
    b_EquipeVenda->Click();
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TComponent*) {
  foca(dbEquipeVenda);
  const QVariant r = escolhido(pesquisa().Open(QString::fromUtf8(hsql::equipesDoUsuario), {}, 1, 2, 1, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(r.toString());
  dbEquipeVendaExit(b_EquipeVenda);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TComponent*) {
  const QString equipe = campo("CODIGO_EQUIPE_VENDA").toString();
  if (equipe.isEmpty() || !RegistroAlterado(MainTable))
    return;
  auto q = consulta(hsql::equipeDoUsuario, {{QStringLiteral("CODIGO_EQUIPE_VENDA"), equipe}});
  MainTable->fieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).setValue(q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("DESCRICAO")).value());
  MainTable->fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).setValue(q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).value());
}

// ---------------------------------------------------------------------------------------------
// Category and price table.

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TComponent*) {
  foca(DBEdit3);
  const QString s = sqlCategorias(vFiltroCategoriaVenda, true);
  if (s.isEmpty())
    return;
  const ValoresPesquisa v = presentes(s, {{QStringLiteral("REPRESENTANTE"), qint64(campo("CODIGO_REPRESENTANTE").toDouble())},
                                          {QStringLiteral("CLIENTE"), qint64(campo("CODIGO_CLIENTE").toDouble())},
                                          {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").toDouble()}});
  const QVariant r = escolhido(pesquisa().Open(s, v, 1, 2, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(r);
  DBEdit3Exit(B_Categoria);
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TComponent*) {
  if (DBEdit3->text().trimmed().isEmpty() && nulo("SEQUENCIAL_CATEGORIA_PEDIDO")) {
    if (editandoPedido() && !nulo("DESCRICAO_CATEGORIA"))
      MainTable->fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).clear();
    return;
  }
  const double categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble();
  if (!nulo("SEQUENCIAL_CATEGORIA_PEDIDO") && categoria != 0 && RegistroAlterado(MainTable)) {
    ConfiguraAbasCategoria();
    auto d = consulta(hsql::descricaoCategoria, {{QStringLiteral("C"), categoria}});
    MainTable->fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setValue(d->isEmpty() ? QString() : d->field(0).asString());
    const QString s = sqlCategorias(vFiltroCategoriaVenda, false);
    std::unique_ptr<Query> q;
    if (!s.isEmpty())
      q = consulta(s, {{QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")},
                       {QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                       {QStringLiteral("PEDIDO"), categoria}});
    const bool achou = q && !q->isEmpty();
    Categoria_OK = achou;
    AtualizaSituacaoCliente();
    if (!achou || q->fieldByName(QStringLiteral("FATURAMENTO_PRODUTO_FALTA")).asInteger() != 1) {
      if (!nulo("NOTA_DEVOLUCAO"))
        MainTable->fieldByName(QStringLiteral("NOTA_DEVOLUCAO")).clear();
      pnlNotaDevolucao->setVisible(false);
      NotaDevolucao_Ok = true;
    } else {
      pnlNotaDevolucao->setVisible(true);
      NotaDevolucao_Ok = false;
    }
    if (!achou) {
      MessageDlg(texto("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      foca(DBEdit3);
      Abort();
    }
    Q_Categoria.close();
    Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(categoria);
    Q_Categoria.open();
    gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(categoria));
    verificaCabecalhoCompleto(false);
  }
  ConfiguraNumeroNotaReservado();
  AjustaAlturaCabecalho();
  if (parametroInt(F_DigitacaoPedido.get(), "BUSCA_ESPECIE_COBRANCA_VENDA") == 1 && RegistroAlterado(MainTable)) {
    // The client by its CODIGO_CLIENTE (not the entity number typed).
    const double especie = buscaEspecieCobrancaPadrao(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), numero(DBEdit3->text()),
                                                      campo("CODIGO_CLIENTE").toDouble(), campo("CODIGO_EMPRESA").toDouble());
    MainTable->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(especie);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                               QString(), especie));
    DBEdit11->setReadOnly(true);
    B_EspeciePagamento->setEnabled(false);
  }
}

void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(zorda::data::DataSet&) {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const bool tem = !Q_Categoria.isEmpty();
  vExigeInfQtdeAuxiliar = tem && lista && lista->vCalculoFaturamento == QStringLiteral("METODO_M")
                              ? Q_Categoria.fieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).asInteger()
                              : 0;
  vValidarCotaEstoqueComercial = tem && Q_Categoria.fieldByName(QStringLiteral("UTILIZA_COTA_ESTOQUE")).asInteger() == 1;
}

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) {
  Q_VerificaTabelaPrecoCliente.close();
  Q_VerificaTabelaPrecoCliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE"));
  Q_VerificaTabelaPrecoCliente.open();
  if (!Q_VerificaTabelaPrecoCliente.isEmpty())
    return Q_VerificaTabelaPrecoCliente.sql().text().toUpper();
  QString s = QString::fromUtf8(pTipo == QStringLiteral("L") ? hsql::tabelasRepresentanteLista : hsql::tabelasRepresentanteItem);
  if (parametroInt(F_DigitacaoPedido.get(), "TABELA_PRECO_DESCENTRALIZADA") == 1)
    s += QString::fromUtf8(hsql::tabelaRepresentanteDaEmpresa);
  return s;
}

ValoresPesquisa TF_DigitacaoPedidoDetalhe::valoresSqlTabelaPreco() {
  return {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")},
          {QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")},
          {QStringLiteral("CODIGO_EMPRESA"), empresaDaLista(F_DigitacaoPedido.get(), campo("CODIGO_EMPRESA"))}};
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TComponent*) {
  foca(DBEdit5);
  const QString s = alimentaSqlTabelaPreco(QStringLiteral("L"));
  const QVariant r = escolhido(pesquisa().Open(s, presentes(s, valoresSqlTabelaPreco()), 2, 1, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(r);
  DBEdit5Exit(B_TabelaPreco);
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TComponent*) {
  const QString numeroTabela = campo("NUMERO_TABELA").toString().trimmed();
  if (DBEdit5->text().trimmed().isEmpty() && numeroTabela.isEmpty()) {
    if (editandoPedido() && !nulo("DESCRICAO_TABELA_PRECO"))
      MainTable->fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).clear();
    return;
  }
  if (numeroTabela.isEmpty() || numero(numeroTabela) == 0 || !RegistroAlterado(MainTable))
    return;
  const QString tabela = QString::number(qint64(numero(numeroTabela)));
  auto situacao = consulta(hsql::situacaoTabela, {{QStringLiteral("numero_tabela"), tabela}});
  if (!situacao->isEmpty() && situacao->field(0).asString() == QStringLiteral("B")) {
    MessageDlg(texto("Não é possível realizar esta operação com uma Tabela Bloqueada!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    foca(DBEdit5);
    Abort();
  }
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const bool descentralizada = parametroInt(lista, "TABELA_PRECO_DESCENTRALIZADA") == 1;
  auto q = consulta(hsql::tabelaDoClienteOuRepresentante(descentralizada),
                    {{QStringLiteral("NUMERO_TABELA"), tabela},
                     {QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE").toDouble()},
                     {QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE").toDouble()},
                     {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").toDouble()}});
  if (q->isEmpty()) {
    MessageDlg(texto("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    foca(DBEdit5);
    Abort();
  }
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  auto modo = [&](Query& r) {
    const QString tipo = r.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString();
    const int variacao = r.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger();
    if (lista) {
      lista->vExibirQtdeNegociadaMixProduto = tipo == QStringLiteral("P") && variacao == 1;
      lista->vQtdeNegociadaPorItem = tipo == QStringLiteral("I") && variacao == 1;
    }
    F("VARIACAO_UNIDADE_VENDIDA").setValue(variacao);
    F("TIPO_QTDE_NEGOCIADA").setValue(tipo);
    colunaItem(QStringLiteral("UNIDADES_VENDIDAS"))->Visible = variacao > 0;
    colunaItem(QStringLiteral("PRECO_MINIMO"))->Visible = variacao > 0;
    cxGridItens->setColumns(cxGridItens->Columns);
  };
  modo(*q);
  F("TIPO_PRECO").setValue(q->fieldByName(QStringLiteral("TIPO_PRECO")).value());
  const bool pais5860 = RetornaConfig(QStringLiteral("codigo_pais_empresa")).toString() == QStringLiteral("5860");
  const QVariant empresa = empresaDaLista(lista, campo("CODIGO_EMPRESA"));
  const QString condicao = descentralizada || pais5860 ? QStringLiteral("CODIGO_EMPRESA = ") + QString::number(qint64(empresa.toDouble())) : QString();
  F("DESCRICAO_TABELA_PRECO").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.TABELA_PRECO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("NUMERO_TABELA"), condicao, tabela));
  if (pais5860) {
    auto i = consulta(hsql::indiceTabela, {{QStringLiteral("NUMERO_TABELA"), tabela}, {QStringLiteral("CODIGO_EMPRESA"), empresa.toString()}});
    CodigoIndiceTabela = i->isEmpty() ? 0 : i->fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
    if (!i->isEmpty()) {
      F("DESCRICAO_TABELA_PRECO").setValue(campo("DESCRICAO_TABELA_PRECO").toString() + QStringLiteral(" - ") +
                                           i->fieldByName(QStringLiteral("DESCRICAO")).asString());
      modo(*i);
    }
  }
  TabelaPreco_OK = true;
  AtualizaQuantidadeNegociada();
  verificaCabecalhoCompleto(false);
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
  try {
    const QVariant v = RetornaConfig(QStringLiteral("UTILIZA_TABELA_PRECO"));
    return !v.isNull() && v.toInt() == 1;
  } catch (...) {
    return false;
  }
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar() {
  if (RetornaConfig(QStringLiteral("codigo_pais_empresa")).toString() != QStringLiteral("5860"))
    return;
  auto q = consulta(" SELECT I.DESCRICAO, I.CODIGO_INDICE FROM ZORDA_VEN.TABELA_PRECO P, ZORDA_FIN.INDICE I\n"
                    "WHERE P.NUMERO_TABELA = :NUMERO_TABELA AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_INDICE = I.CODIGO_INDICE",
                    {{QStringLiteral("NUMERO_TABELA"), campo("NUMERO_TABELA").toString()},
                     {QStringLiteral("CODIGO_EMPRESA"), empresaDaLista(F_DigitacaoPedido.get(), campo("CODIGO_EMPRESA")).toString()}});
  CodigoIndiceTabela = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
}

void TF_DigitacaoPedidoDetalhe::AjustaAlturaCabecalho() {
  auto altura = [](std::initializer_list<QWidget*> ws) {
    int h = 0;
    for (QWidget* w : ws)
      if (!w->isHidden())
        h += w->sizeHint().height();
    return h;
  };
  int categoria = altura({Panel4, pnlNotaDevolucao, pnlDataEntrega});
  if (!gbConsultaSefaz->isHidden())
    categoria = std::max(categoria, 170);
  Panel_Categoria_Tabela_Condi_Esp->setMinimumHeight(categoria);
  Panel_Abaixo_DbEdits->setMinimumHeight(
      std::max(altura({Panel_EquipeVenda, Panel_AgenteCliente, Panel_Secao}), Panel_Categoria_Tabela_Condi_Esp->minimumHeight()));
}

// ---------------------------------------------------------------------------------------------
// Payment condition, charge species and freight.

void TF_DigitacaoPedidoDetalhe::PropostasCliente() {
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const int busca = parametroInt(lista, "BUSCA_ESPECIE_COBRANCA_VENDA");
  auto travaCondicao = [this](bool habilita) {
    DBEdit6->setEnabled(habilita);
    B_CondicaoPagamento->setEnabled(habilita);
    corEdicao(DBEdit6, habilita);
  };
  // 1. The payment condition of the client's situation valid for the price table.
  if ((nulo("CODIGO_CONDICAO_PAGAMENTO") || RegistroAlterado(MainTable)) && !sair) {
    const ValoresPesquisa v = {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")}, {QStringLiteral("NUMERO_TABELA"), campo("NUMERO_TABELA").toString()}};
    const QString base = QString::fromUtf8(hsql::condicoesDoCliente) + QLatin1Char('\n') + QString::fromUtf8(hsql::condicaoValidaTabela);
    auto copia = [&](Query& q) {
      F("CODIGO_CONDICAO_PAGAMENTO").setValue(q.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).value());
      F("DESCRICAO_CONDICAO_PAGAMENTO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
      F("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                               QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(),
                                                               q.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asString()));
    };
    auto q = consulta(base, v);
    if (q->recordCount() == 1) {
      copia(*q);
      travaCondicao(false);
      CondicaoPagamento_OK = true;
    } else {
      auto p = consulta(base + QLatin1Char('\n') + QString::fromUtf8(hsql::condicaoPrincipal), v);
      if (!p->isEmpty())
        copia(*p);
      travaCondicao(true);
    }
  }
  auto quatro = [&](Query& q) {
    F("ID_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value());
    F("DESCRICAO_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    F("TIPO_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("TIPO")).value());
    F("DESCR_VALOR_MIN_PARCELA").setValue(minimoParcela(q.fieldByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).value(),
                                                        q.fieldByName(QStringLiteral("VALOR_MINIMO_PARCELA")).value()));
  };
  auto especieNoCampo = [this](const QVariant& id) {
    DBEdit11->setText(id.toString());
    DBEdit11->UpdateRecord();
    DBEdit11Exit(this);
    DBEdit11->setReadOnly(true);
    B_EspeciePagamento->setEnabled(false);
  };
  // 2. The species of the client's own list (its order's client and representative codes).
  if (editandoPedido()) {
    auto q = consulta(hsql::especiesCobrancaCliente, {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")}});
    if (q->recordCount() == 1) {
      especieNoCampo(q->field(0).value());
    } else if (q->isEmpty() && busca != 0) {
      const double especie = buscaEspecieCobrancaPadrao(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble(), numero(DBEdit3->text()),
                                                        campo("CODIGO_CLIENTE").toDouble(), campo("CODIGO_EMPRESA").toDouble());
      F("ID_ESPECIE_COBRANCA").setValue(especie);
      auto reg = RetornaRegistro(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA"),
                                 QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie);
      if (reg) {
        F("DESCRICAO_ESPECIE_COBRANCA").setValue(reg->at(0).value());
        F("DESCR_VALOR_MIN_PARCELA").setValue(minimoParcela(reg->at(2).value(), reg->at(3).value()));
      }
      DBEdit11->setReadOnly(true);
      B_EspeciePagamento->setEnabled(false);
    } else if (q->isEmpty()) {
      auto r = consulta(hsql::especiesCobrancaRepresentante, {{QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}});
      if (r->recordCount() == 1)
        especieNoCampo(r->field(0).value());
    }
  }
  // 3. The species allowed for the condition.
  if ((nulo("ID_ESPECIE_COBRANCA") || RegistroAlterado(MainTable)) && !sair) {
    especie_pagamento_cliente_padrao = 0;
    auto q = consulta(hsql::especiesClienteCondicao, {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                                                     {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), campo("SEQUENCIAL_CONDICAO_PAGAMENTO")}});
    especie_pagamento_cliente = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("ESPECIE_COBRANCA")).asInteger();
    especie_pagamento_cliente_padrao = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("TOTAL_PADRAO")).asInteger();
    if (especie_pagamento_cliente == 1) {
      quatro(*q);
      DBEdit11->setEnabled(false);
      corEdicao(DBEdit11, false);
      B_EspeciePagamento->setEnabled(false);
      EspeciePagamento_OK = true;
    } else {
      if (especie_pagamento_cliente_padrao == 1)
        quatro(*q);
      const bool habilita = busca == 0;
      DBEdit11->setEnabled(habilita);
      corEdicao(DBEdit11, habilita);
      B_EspeciePagamento->setEnabled(DBEdit11->isEnabled());
    }
    if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
      auto r = consulta(hsql::especiesRepresentante, {{QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}});
      if (r->recordCount() == 1)
        quatro(*r);
    }
  }
}

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria,
                                                             double codigoCliente, double codigoEmpresa) {
  double especie = 0;
  auto q = consulta(hsql::especiesClienteCondicao, {{QStringLiteral("CLIENTE"), codigoCliente},
                                                   {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencialCondicaoPagamento}});
  if (!q->isEmpty()) {
    especie = q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat();
  } else {
    auto p = consulta(hsql::especieUltimoPedido, {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente},
                                                 {QStringLiteral("CATEGORIA"), codigoCategoria},
                                                 {QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
    especie = p->isEmpty() ? 0 : p->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat();
  }
  if (especie != 0)
    return especie;
  return RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"), QStringLiteral("CODIGO_EMPRESA"),
                      QString(), codigoEmpresa)
      .toDouble();
}

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido) {
  auto q = consulta("select /*PRG#4189*/ count(1) QTD_ITENS from ZORDA_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :PEDIDO",
                    {{QStringLiteral("PEDIDO"), seqPedido}});
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
  const bool habilita = QuantidadeItensPedido(campo("SEQUENCIAL_PEDIDO").toDouble()) <= 0;
  DBEdit6->setEnabled(habilita);
  B_CondicaoPagamento->setEnabled(habilita);
  corEdicao(DBEdit6, habilita);
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TComponent*) {
  foca(DBEdit6);
  const QString s = QString::fromUtf8(hsql::condicoesPesquisa) + QLatin1Char('\n') + QString::fromUtf8(hsql::condicaoValidaTabela);
  const ValoresPesquisa v = {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE").toString()},
                             {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").toString()},
                             {QStringLiteral("NUMERO_TABELA"), campo("NUMERO_TABELA").toString()}};
  const QVariant r = escolhido(pesquisa().Open(s, v, 2, 1, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setValue(r);
  DBEdit6Exit(B_CondicaoPagamento);
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TComponent*) {
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  const QString codigo = campo("CODIGO_CONDICAO_PAGAMENTO").toString().trimmed();
  if (codigo.isEmpty()) {
    if (editandoPedido())
      for (const char* c : {"DESCRICAO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
        if (!nulo(c))
          F(c).clear();
    return;
  }
  if (!RegistroAlterado(MainTable))
    return;
  const QVariant sequencial = RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                           QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo);
  if (codigo == QStringLiteral("0") && sequencial.isNull())
    return;
  F("DESCRICAO_CONDICAO_PAGAMENTO").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo));
  F("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(sequencial);
  if (consulta(hsql::condicaoAutorizada, {{QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencial},
                                         {QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                                         {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")}})
          ->isEmpty())
    recusa(texto("Esta Condição de Pagamento não é autorizada para este Cliente!"), TMsgDlgType::mtError);
  if (consulta(hsql::parcelasCondicao, {{QStringLiteral("CODIGO"), codigo}})->isEmpty())
    recusa(texto("Esta Condição de Pagamento não possui parcelas cadastradas !"), TMsgDlgType::mtWarning);
  if (consulta(QStringLiteral("SELECT /*PRG#270*/ 1 FROM ZORDA_VEN.CONDICAO_PAGAMENTO P WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                              ":SEQUENCIAL_CONDICAO_PAGAMENTO\n") +
                   QString::fromUtf8(hsql::condicaoValidaTabela),
               {{QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencial}, {QStringLiteral("NUMERO_TABELA"), campo("NUMERO_TABELA").toString()}})
          ->isEmpty())
    recusa(texto("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), TMsgDlgType::mtWarning);
  CondicaoPagamento_OK = true;
  verificaCabecalhoCompleto(false);
  Visualiza_Descontos();
  AtualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TComponent*) {
  foca(DBEdit11);
  if (parametroInt(F_DigitacaoPedido.get(), "BUSCA_ESPECIE_COBRANCA_VENDA") != 0)
    return;
  const QVariant condicao = campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble();
  QString s;
  ValoresPesquisa v = {{QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao}};
  QString vazio;
  if (especie_pagamento_cliente != 0) {
    s = QString::fromUtf8(hsql::especiesPesquisaCliente);
    v.push_back({QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE").toString()});
    vazio = texto("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!");
  } else {
    s = QString::fromUtf8(hsql::especiesPesquisaRepresentante);
    v.push_back({QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE").toString()});
    vazio = texto("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!");
  }
  if (consulta(s, v)->isEmpty())
    recusa(vazio, TMsgDlgType::mtWarning);
  const QVariant r = escolhido(pesquisa().Open(s, v, 2, 1, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(r);
  DBEdit11Exit(B_EspeciePagamento);
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TComponent*) {
  auto F = [this](const char* n) -> Field& { return MainTable->fieldByName(QString::fromLatin1(n)); };
  if (DBEdit11->text().trimmed().isEmpty() && nulo("ID_ESPECIE_COBRANCA")) {
    if (editandoPedido())
      for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
        if (!nulo(c))
          F(c).clear();
    return;
  }
  const double especie = campo("ID_ESPECIE_COBRANCA").toDouble();
  if (nulo("ID_ESPECIE_COBRANCA") || especie == 0 || !RegistroAlterado(MainTable))
    return;
  const double condicao = campo("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble();
  if (condicao > 0) {
    auto reg = RetornaRegistro(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA"),
                               QStringLiteral("ID_ESPECIE_COBRANCA"),
                               QStringLiteral("ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, ") +
                                   QString::number(qint64(condicao)) + QStringLiteral(") = 1"),
                               especie);
    if (!reg) {
      MessageDlg(texto("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
        if (!nulo(c))
          F(c).clear();
      Abort();
    }
    F("DESCRICAO_ESPECIE_COBRANCA").setValue(reg->at(0).value());
    F("TIPO_ESPECIE_COBRANCA").setValue(reg->at(1).value());
    F("DESCR_VALOR_MIN_PARCELA").setValue(minimoParcela(reg->at(2).value(), reg->at(3).value()));
  }
  if (parametroInt(F_DigitacaoPedido.get(), "BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
    if (especie_pagamento_cliente != 0) {
      if (consulta(hsql::especieDoCliente, {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")}, {QStringLiteral("ESPECIE"), especie}})->isEmpty())
        recusa(texto("Essa Espécie Cobrança não é autorizada para este Cliente!"), TMsgDlgType::mtWarning);
    } else if (consulta(hsql::especieDoRepresentante,
                        {{QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}, {QStringLiteral("ESPECIE"), especie}})
                   ->isEmpty()) {
      recusa(texto("Essa Espécie Cobrança não é deste Representante!"), TMsgDlgType::mtWarning);
    }
  }
  EspeciePagamento_OK = true;
  pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA").toString() == QStringLiteral("CT"));
  if (!pnlSituacaoPagamento->isHidden() && editandoPedido() && campo("DESCRICAO_CARTAO_SITUACAO").toString().isEmpty())
    F("DESCRICAO_CARTAO_SITUACAO").setValue(texto("Aguardando geração do link."));
  AjustaPainelSituacaoCliente();
  verificaCabecalhoCompleto(false);
  foca(CheckBox1);
}

void TF_DigitacaoPedidoDetalhe::FormActivate(TComponent* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  if (!MainTable || !MainTable->isActive() || MainTable->state() == DataSetState::Insert)
    return;
  // Nothing to check without a client or a species (no conversion of an empty text).
  if (DBEdit4->text().trimmed().isEmpty() || DBEdit11->text().trimmed().isEmpty() || nulo("ID_ESPECIE_COBRANCA"))
    return;
  if (parametroInt(F_DigitacaoPedido.get(), "BUSCA_ESPECIE_COBRANCA_VENDA") != 0)
    return;
  // The order's own client and representative codes.
  const ValoresPesquisa v = {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE")},
                             {QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")},
                             {QStringLiteral("ESPECIE"), campo("ID_ESPECIE_COBRANCA")}};
  const bool doCliente = !consulta(hsql::todasEspeciesCliente, v)->isEmpty();
  const bool permitida = !consulta(doCliente ? hsql::especieDoCliente : hsql::especieDoRepresentante, v)->isEmpty();
  if (permitida)
    return;
  MessageDlg(texto("Essa Espécie Cobrança não é autorizada para este Cliente!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  DBEdit11->setEnabled(true);
  DBEdit11->setReadOnly(false);
  B_EspeciePagamento->setEnabled(true);
  corEdicao(DBEdit11, true);
  foca(DBEdit11);
  Abort();
}

void TF_DigitacaoPedidoDetalhe::buscaModalidadeFretePadrao() {
  Q_ModalidadePadrao.close();
  Q_ModalidadePadrao.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE"));
  Q_ModalidadePadrao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
  Q_ModalidadePadrao.open();
  dblkModalidadeFrete->refreshList();
  if (Q_ModalidadePadrao.isEmpty() || MainTable->state() != DataSetState::Insert)
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(Q_ModalidadePadrao.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value());
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  if (!(!chkCobrarFrete->isEnabled() && chkCobrarFrete->ReadOnly())) {
    MainTable->fieldByName(QStringLiteral("COBRAR_FRETE_VENDA"))
        .setValue(Q_ModalidadePadrao.fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).asInteger() == 1 ? 1 : 0);
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
  }
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(TComponent*) {
  const int modalidade = campo("CODIGO_MODALIDADE_FRETE").toInt();
  if (modalidade != 0 && modalidade != 3) {
    // Unticked: a null box already is.
    if (editandoPedido() && campo("COBRAR_FRETE_VENDA").toInt() != 0)
      MainTable->fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).setValue(0);
    chkCobrarFrete->setEnabled(false);
  } else {
    chkCobrarFrete->setEnabled(campo("FECHADO").toInt() == 0);
  }
  cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(TComponent*) {
  if (campo("COBRAR_FRETE_VENDA").toInt() != 1) {
    edtValorFrete->setReadOnly(true);
    corEdicao(edtValorFrete, false, true);
    if (editandoPedido() && campo("VALOR_FRETE").toDouble() > 0)
      MainTable->fieldByName(QStringLiteral("VALOR_FRETE")).setValue(0);
  } else if (campo("FECHADO").toInt() == 0) {
    edtValorFrete->setReadOnly(false);
    corEdicao(edtValorFrete, true);
  }
}

// ---------------------------------------------------------------------------------------------
// Delivery place and date, section, client's order number, port, remittance client, return invoice.

void TF_DigitacaoPedidoDetalhe::abreLocalEntrega(const QVariant& cliente, const QVariant& local, int localEntrega) {
  Q_LocalEntrega.close();
  Q_LocalEntrega.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
  Q_LocalEntrega.paramByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(local.isNull() ? QVariant(0) : local);
  Q_LocalEntrega.paramByName(QStringLiteral("LOCAL_ENTREGA")).setValue(localEntrega);
  Q_LocalEntrega.open();
  DBLookupComboBox2->refreshList();
}

void TF_DigitacaoPedidoDetalhe::mostraLabelsLocal() {
  TLabel* labels[] = {lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega, lb_uf_local_entrega};
  const char* colunas[] = {"BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA", "CEP_LOCAL_ENTREGA", "UF_LOCAL_ENTREGA"};
  const QVariant chave = escolhido(DBLookupComboBox2->KeyValue());
  const bool mostra = !chave.isNull() && Q_LocalEntrega.isActive() && !Q_LocalEntrega.isEmpty();
  if (mostra)
    Q_LocalEntrega.locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
  for (int i = 0; i < 4; ++i)
    labels[i]->setCaption(mostra ? Q_LocalEntrega.fieldByName(QString::fromLatin1(colunas[i])).asString() : QString());
}

QVariant TF_DigitacaoPedidoDetalhe::localEntregaEscolhido() {
  const QVariant chave = escolhido(DBLookupComboBox2->KeyValue());
  if (chave.isNull() || !Q_LocalEntrega.isActive() || Q_LocalEntrega.isEmpty())
    return QVariant();
  Q_LocalEntrega.locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
  return escolhido(Q_LocalEntrega.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).value());
}

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TComponent*) {
  Q_LocalEntrega.close();
  int local = 0;
  if (check_enderecoprincipal->Checked()) {
    check_outro->setEnabled(false);
    check_outro->setChecked(false);
    B_Local_Entrega->setEnabled(false);
    if (editandoPedido() && !nulo("SEQUENCIAL_LOCAL_ENTREGA"))
      MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).clear();
  } else {
    check_outro->setEnabled(true);
    check_outro->setChecked(true);
    B_Local_Entrega->setEnabled(true);
    local = 1;
  }
  abreLocalEntrega(campo("CODIGO_CLIENTE"), 0, local);
  mostraLabelsLocal();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(TComponent*) {
  Q_LocalEntrega.close();
  int local = 0;
  if (check_outro->Checked()) {
    DBLookupComboBox2->setEnabled(true);
    check_enderecoprincipal->setEnabled(false);
    check_enderecoprincipal->setChecked(false);
    local = 1;
  } else {
    DBLookupComboBox2->setEnabled(false);
    check_enderecoprincipal->setEnabled(true);
    check_enderecoprincipal->setChecked(true);
    if (editandoPedido() && !nulo("SEQUENCIAL_LOCAL_ENTREGA"))
      MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).clear();
  }
  abreLocalEntrega(campo("CODIGO_CLIENTE"), 0, local);
  mostraLabelsLocal();
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(TComponent*) { mostraLabelsLocal(); }

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TComponent*) {
  if (nulo("CODIGO_CLIENTE")) {
    MessageDlg(texto("É necessário informar o Cliente!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (DBEdit4->isEnabled())
      foca(DBEdit4);
    else
      foca(Panel_AgenteCliente);
    Abort();
  }
  foca(DBLookupComboBox2);
  const QVariant r = escolhido(pesquisa().Open(QString::fromUtf8(hsql::locaisPesquisa), {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")}},
                                               1, 1, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(r);
  abreLocalEntrega(campo("CODIGO_CLIENTE"), r, 1);
  DBLookupComboBox2CloseUp(DBLookupComboBox2);
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
  const bool marcado = CheckBox1->Checked();
  edtDataEntrega->setEnabled(marcado);
  if (!marcado && editandoPedido() && !nulo("DATA_ENTREGA"))
    MainTable->fieldByName(QStringLiteral("DATA_ENTREGA")).clear();
  corEdicao(edtDataEntrega, marcado);
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TComponent*) {
  HabilitaDataEntrega();
  AtualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::edtDataEntregaEnter(TComponent*) {
  if (CheckBox1->Checked())
    return;
  edtDataEntrega->setEnabled(false);
  if (editandoPedido() && !nulo("DATA_ENTREGA"))
    MainTable->fieldByName(QStringLiteral("DATA_ENTREGA")).clear();
}

void TF_DigitacaoPedidoDetalhe::edtDataEntregaExit(TComponent*) {
  AtualizaSituacaoCliente();
  DataEntrega_OK = !nulo("DATA_ENTREGA");
  verificaCabecalhoCompleto(false);
}

void TF_DigitacaoPedidoDetalhe::edtDataEntregaPropertiesChange(TComponent*) {
  if (!MainTable || nulo("SEQUENCIAL_PEDIDO_ORIGEM") || B_FecharPedido->isEnabled() || !RegistroAlterado(MainTable))
    return;
  Grava();
  MainTable->edit();
}

void TF_DigitacaoPedidoDetalhe::b_secaoClick(TComponent*) {
  foca(DBEdit9);
  const QVariant r = escolhido(pesquisa().Open(QString::fromUtf8(hsql::secoesPesquisa),
                                               {{QStringLiteral("CODIGO_CLIENTE"), qint64(campo("CODIGO_CLIENTE").toDouble())}}, 2, 1, 3,
                                               pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).setValue(r);
  DBEdit9Exit(b_secao);
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(TComponent*) {
  if (nulo("ID_SECAO_COMERCIAL") || !RegistroAlterado(MainTable))
    return;
  auto q = consulta(hsql::secaoDoClienteTabela, {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")},
                                                {QStringLiteral("ID_SECAO_COMERCIAL"), campo("ID_SECAO_COMERCIAL")}});
  if (q->isEmpty())
    return;
  MainTable->fieldByName(QStringLiteral("DESCRICAO_SECAO_COMERCIAL")).setValue(q->fieldByName(QStringLiteral("DESCRICAO_SECAO")).value());
  MainTable->fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(q->fieldByName(QStringLiteral("NUMERO_TABELA")).value());
  MainTable->fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).setValue(q->fieldByName(QStringLiteral("DESCRICAO_TABELA")).value());
  Secao_OK = true;
  TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(TComponent*) {
  if (!PermiteAlterarPedidoCliente())
    return;
  const QString pedidoCliente = campo("PEDIDO_CLIENTE").toString();
  if (pedidoCliente.isEmpty())
    return;
  auto q = novaQuery(QString::fromUtf8(hsql::atualizaPedidoCliente));
  q->paramByName(QStringLiteral("PEDIDO_CLIENTE")).setAsString(pedidoCliente);
  q->paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO"));
  q->execSql();
}

void TF_DigitacaoPedidoDetalhe::b_portoClick(TComponent*) {
  foca(DBEdit14);
  const QVariant r = escolhido(pesquisa().Open(QString::fromUtf8(hsql::portosPesquisa), {}, 1, 2, 1, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PORTO")).setValue(r);
  DBEdit14Exit(b_porto);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TComponent*) {
  const QString porto = campo("SEQUENCIAL_PORTO").toString().trimmed();
  if (porto.isEmpty() || !editandoPedido())
    return;
  MainTable->fieldByName(QStringLiteral("DESCRICAO_PORTO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.PORTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PORTO"), QString(), porto)
                    .toString());
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TComponent*) {
  foca(DBEdit15);
  QString s = QString::fromUtf8(hsql::clientesRemessaPesquisa);
  ValoresPesquisa v;
  if (!nulo("CODIGO_REPRESENTANTE")) {
    s += QLatin1Char('\n') + QString::fromUtf8(hsql::vinculoAtual);
    v.push_back({QStringLiteral("REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")});
  }
  s += QLatin1Char('\n') + QString::fromUtf8(hsql::porFantasia);
  const QVariant r = escolhido(pesquisa().Open(s, v, 1, 2, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).setValue(r);
  DBEdit15Exit(SpeedButton4);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TComponent*) {
  if (!editandoPedido())
    return;
  if (nulo("CODIGO_CLIENTE_REMESSA")) {
    tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
    return;
  }
  auto q = consulta(hsql::clienteRemessa, {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE_REMESSA")},
                                          {QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}});
  if (!q->isEmpty()) {
    MainTable->fieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).setValue(q->fieldByName(QStringLiteral("NOME")).value());
    if (TF_DigitacaoPedido* lista = F_DigitacaoPedido.get())
      lista->ConsultaClienteNotaRemessaSituacaoSEFAZ();
    return;
  }
  MessageDlg(texto("Cliente não Encontrado"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  MainTable->fieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).clear();
  MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).clear();
  tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(TComponent*) {
  foca(DBNotaDevolucao);
  const QVariant r = escolhido(pesquisa().Open(QString::fromUtf8(hsql::notasDevolucaoPesquisa),
                                               {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")}}, 1, 4, 3, pgWordSearch));
  if (r.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("NOTA_DEVOLUCAO")).setValue(r);
  DBNotaDevolucaoExit(b_nota_dev);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(TComponent*) {
  if (campo("NOTA_DEVOLUCAO").toDouble() == 0 || !editandoPedido())
    return;
  auto q = consulta(hsql::notaDevolucao, {{QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")},
                                         {QStringLiteral("sequencial_nota_entrada"), campo("NOTA_DEVOLUCAO")}});
  if (q->isEmpty()) {
    NotaDevolucao_Ok = false;
    recusa(texto("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!"),
           TMsgDlgType::mtError);
  }
  MainTable->fieldByName(QStringLiteral("DESC_ENTRADA_DEV")).setValue(q->fieldByName(QStringLiteral("DESC_ENTRADA_DEV")).value());
  MainTable->fieldByName(QStringLiteral("NRO_NOTA_DEV")).setValue(q->fieldByName(QStringLiteral("NOTA_ENTRADA")).value());
  NotaDevolucao_Ok = true;
  verificaCabecalhoCompleto(false);
}

}  // namespace zorda::sales::orders
