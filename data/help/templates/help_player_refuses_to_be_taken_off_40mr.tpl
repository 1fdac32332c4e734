<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_refuses_to_be_taken_off_40mr.tpl</span>
