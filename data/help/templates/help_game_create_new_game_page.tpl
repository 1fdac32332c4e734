<h2>New Game</h2>
<p>Set up a new world step by step: the leagues and their structure, names, rules and options, then the players and managers. "Create Game" makes the world.</p>
<div><a href="help_index.html">Help index</a></div>
