<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_invalid_transaction.tpl</span>
