<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_action_299.tpl</span>
