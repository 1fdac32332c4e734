<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_dl_not_for_minor_l_players.tpl</span>
