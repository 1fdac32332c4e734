<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_designated_for_assignment.tpl</span>
