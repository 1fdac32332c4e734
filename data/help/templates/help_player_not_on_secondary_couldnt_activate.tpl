<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_not_on_secondary_couldnt_activate.tpl</span>
