<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help__player_not_injured_dl_error.tpl</span>
