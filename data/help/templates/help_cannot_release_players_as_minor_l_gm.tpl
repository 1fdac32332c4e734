<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_cannot_release_players_as_minor_l_gm.tpl</span>
