<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_action_300.tpl</span>
