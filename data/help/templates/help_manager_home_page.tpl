<h2>Manager Home</h2>
<p>The manager home is your desk: the club's standing, the next games, advice on open tasks, your mail and the leaders of your league.</p>
<p>The options tab sets how the program treats you as a manager.</p>
<div><a href="help_index.html">Help index</a></div>
