<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_injured_put_on_dl.tpl</span>
