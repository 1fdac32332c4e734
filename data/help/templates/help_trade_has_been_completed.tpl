<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_trade_has_been_completed.tpl</span>
