<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_person_refuses_being_demoted.tpl</span>
