<h2>Team color dialog</h2>
<p>Choose a club's colours, logo and uniforms.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
